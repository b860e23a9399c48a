/*
 * Defines the global session records and default timeout that each new request copies.
 */
#include "snmp/NvSession.h"

NvSNMPDevice sessionDevice;
NvSNMPScope sessionScope;
NvSNMPSecurity sessionSecurity;
std::int32_t defaultTimeout = kDefaultTimeout;
