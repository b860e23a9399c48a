#!/usr/bin/python3
"""The conformance check finds each kind of fault, and nothing else, in a
profile made of them (mib-faults.kxsim).

    test_check_mib_conformance.py KX-SIM
"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# (instance OID, object, what the line must say): every difference expected.
EXPECTED = [
    ("1.3.6.1.2.1.10.7.9.1.1.1", "EtherLike-MIB::dot3ControlFunctionsSupported",
     "bit 1 set (0x40), the MIB names only pause(0)"),
    ("1.3.6.1.2.1.10.7.10.1.2.1.1", "EtherLike-MIB::dot3PauseOperMode",
     "does not decode by INDEX { dot3StatsIndex }: 1 sub-identifier(s) left over"),
    ("1.3.6.1.2.1.10.7.10.1.9.1.1", "EtherLike-MIB::dot3PauseEntry", "no such object"),
    ("1.3.6.1.2.1.14.3.1.1.10.1.1.1.10.1.1.1", "OSPF-MIB::ospfStubAreaId",
     "does not decode by INDEX { ospfStubAreaId, ospfStubTOS }"),
    ("1.3.6.1.2.1.14.3.1.2.10.1.1.1.10.1.1.1", "OSPF-MIB::ospfStubTOS",
     "does not decode by INDEX { ospfStubAreaId, ospfStubTOS }"),
    ("1.3.6.1.2.1.14.3.1.2.10.1.1.1.10.1.1.1", "OSPF-MIB::ospfStubTOS",
     "served as IpAddress, the MIB has INTEGER"),
    ("1.3.6.1.2.1.17.1.1.0", "BRIDGE-MIB::dot1dBaseBridgeAddress",
     "read-only, but a set of its own value answers noError"),
    ("1.3.6.1.2.1.17.1.3.0", "BRIDGE-MIB::dot1dBaseType", "value 7 is none of unknown(1)"),
    ("1.3.6.1.2.1.17.2.15.1.1.1", "BRIDGE-MIB::dot1dStpPort",
     "index column holds 5 at instance 1"),
    ("1.3.6.1.2.1.17.2.15.1.9.1", "BRIDGE-MIB::dot1dStpPortDesignatedPort",
     "(8 octets) outside SIZE(0..65535) SIZE(2..2)"),
    ("1.3.6.1.2.1.17.7.1.1.2.0", "Q-BRIDGE-MIB::dot1qMaxVlanId", "5000 outside"),
]


def main():
    kx_sim = sys.argv[1]
    run = subprocess.run([sys.executable, os.path.join(HERE, "check_mib_conformance.py"),
                          "--kx-sim", kx_sim, os.path.join(HERE, "mib-faults.kxsim")],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(run.stdout)
    failures = []
    if run.returncode != 1:
        failures.append("the check exited %d, not 1" % run.returncode)
    found = []
    for line in run.stdout.splitlines():
        m = re.match(r"mib-faults\.kxsim ([\d.]+) (\S+): (.*)$", line)
        if m:
            found.append(m.groups())
    for oid, name, text in EXPECTED:
        hit = next((f for f in found if f[0] == oid and f[1] == name and text in f[2]), None)
        if hit:
            found.remove(hit)
        else:
            failures.append("not reported: %s %s: %s" % (oid, name, text))
    failures += ["reported, though right: %s %s: %s" % f for f in found]
    if not re.search(r"mib-faults\.kxsim: 16 instance\(s\) of 12 standard object\(s\) checked",
                     run.stdout):
        failures.append("not every served instance was checked")
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
