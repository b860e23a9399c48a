#!/usr/bin/python3
"""Checks kx-sim's standard objects against the standard MIB modules.

For each profile given, starts kx-sim on 127.0.0.1, walks what it serves and
checks every instance of a profile object that lies under a subtree of a
loaded standard module: the type, the BITS positions, the enumeration, the
size or range, the access (a read-only object must refuse a set of its own
value) and the instance against the table's INDEX. Prints each difference
and exits 1 if there is any.

    check_mib_conformance.py --kx-sim PATH PROFILE.kxsim...
"""

import argparse
import collections
import os
import re
import socket
import subprocess
import sys
import tempfile
import time

try:
    from pyasn1.error import PyAsn1Error
    from pyasn1.type import constraint
    from pysnmp.hlapi import (CommunityData, ContextData, ObjectIdentity, ObjectType,
                              SnmpEngine, UdpTransportTarget, bulkCmd, setCmd)
    from pysnmp.proto import rfc1902, rfc1905
    from pysnmp.smi import builder
except ImportError as e:
    sys.exit("check_mib_conformance: %s (scripts/setup.sh installs python3-pysnmp4; "
             "run this with /usr/bin/python3)" % e)

COMPILED_MIBS = "/usr/lib/python3/dist-packages/pysnmp_mibs"
# The modules whose subtrees the shipped profiles serve: each must load, or
# the check would pass by seeing nothing.
REQUIRED_MODULES = [
    "IF-MIB", "EtherLike-MIB", "BRIDGE-MIB", "P-BRIDGE-MIB", "Q-BRIDGE-MIB", "RSTP-MIB",
    "RMON-MIB", "RMON2-MIB", "IP-FORWARD-MIB", "IGMP-STD-MIB", "IPV6-MLD-MIB", "OSPF-MIB",
    "RIPv2-MIB", "VRRP-MIB", "RADIUS-AUTH-CLIENT-MIB", "RADIUS-ACC-CLIENT-MIB",
    "POWER-ETHERNET-MIB", "MAU-MIB", "ENTITY-MIB", "SNMP-NOTIFICATION-MIB",
    "SNMP-COMMUNITY-MIB", "SNMP-TARGET-MIB",
]
# Where the standard modules hang their objects; kx-sim's enterprise subtree
# has no standard module.
WALK_ROOTS = ["1.0", "1.3.6.1.2", "1.3.6.1.3", "1.3.6.1.6.3"]
READ_COMMUNITY = "tansel"
WRITE_COMMUNITY = "grovent"
# Answers of an agent refusing to write a read-only object.
REFUSALS = {"notWritable", "readOnly"}
END_OF_WALK = (rfc1905.EndOfMibView, rfc1905.NoSuchObject, rfc1905.NoSuchInstance)


class LegacyBits(rfc1902.Bits):
    """BITS as the packaged modules build it: Bits().subtype(namedValues=...),
    which the installed pysnmp refuses; the named bits become a subclass."""

    def subtype(self, **kwargs):
        named = kwargs.pop("namedValues", None)
        base = self
        if named is not None:
            base = type(self).withNamedBits(**dict(named))()
        return rfc1902.Bits.subtype(base, **kwargs) if kwargs else base


def load_modules():
    mibs = builder.MibBuilder()
    mibs.addMibSources(builder.DirMibSource(COMPILED_MIBS))
    mibs.loadModules("SNMPv2-SMI")
    mibs.mibSymbols["SNMPv2-SMI"]["Bits"] = LegacyBits
    names = sorted(f[:-3] for f in os.listdir(COMPILED_MIBS)
                   if f.endswith(".py") and not f.startswith("__"))
    failed = {}
    for name in names + ["SNMP-NOTIFICATION-MIB", "SNMP-COMMUNITY-MIB", "SNMP-TARGET-MIB"]:
        try:
            mibs.loadModules(name)
        except Exception as e:  # a module that does not load is reported, not fatal
            failed[name] = str(e).splitlines()[-1][-200:]
    missing = [m for m in REQUIRED_MODULES if m not in mibs.mibSymbols]
    return mibs, failed, missing


class MibIndex:
    """The loaded modules' nodes by OID."""

    # Modules every module builds on: an object whose deepest known node is
    # theirs lies in no shipped module's subtree.
    GENERIC = {"SNMPv2-SMI", "SNMPv2-TC", "SNMPv2-CONF", "ASN1", "ASN1-ENUMERATION",
               "ASN1-REFINEMENT", "SNMPv2-MIB", "RFC1213-MIB", "RFC1158-MIB"}

    def __init__(self, mibs):
        self.mibs = mibs
        self.nodes = {}
        for module, symbols in mibs.mibSymbols.items():
            for name, obj in symbols.items():
                oid = getattr(obj, "name", None)
                if not isinstance(oid, tuple) or not hasattr(obj, "getMaxAccess"):
                    continue
                kind = type(obj).__name__
                if kind not in ("MibScalar", "MibTableColumn", "MibTable", "MibTableRow",
                                "MibIdentifier", "ModuleIdentity", "ObjectIdentity"):
                    continue
                # A module that re-exports another's node keeps the first owner.
                if oid not in self.nodes or self.nodes[oid][0] in self.GENERIC:
                    self.nodes[oid] = (module, name, obj)

    def deepest(self, oid):
        for n in range(len(oid), 0, -1):
            node = self.nodes.get(oid[:n])
            if node:
                return node
        return None

    def symbol(self, module, name):
        return self.mibs.mibSymbols[module][name]


def dotted(oid):
    return ".".join(str(x) for x in oid)


def profile_objects(kx_sim, profile, scratch):
    """The OIDs of the profile's scalars and columns, from kx-sim's own SMI."""
    path = os.path.join(scratch, "profile.mib")
    subprocess.run([kx_sim, "--profile", profile, "--write-mib", path], check=True,
                   stdout=subprocess.DEVNULL)
    text = open(path, encoding="utf-8", errors="replace").read()
    oids, leaves = {}, []
    for m in re.finditer(r"^(\w+) OBJECT-TYPE\s+SYNTAX ([^\n]*)\n.*?::= \{ ([^}]*) \}",
                         text, re.S | re.M):
        name, syntax, where = m.group(1), m.group(2), m.group(3).split()
        parent = (1,) if where[0] == "iso" else oids[where[0]]
        oids[name] = parent + tuple(int(x) for x in where[1:])
        if not syntax.startswith("SEQUENCE OF") and not syntax.startswith("KxEntry"):
            leaves.append(oids[name])
    return leaves


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class KxSim:
    def __init__(self, kx_sim, profile, scratch):
        self.port = free_udp_port()
        self.log = open(os.path.join(scratch, "kx-sim.log"), "w+")
        self.proc = subprocess.Popen(
            [kx_sim, "--profile", profile, "--listen", "127.0.0.1:%d" % self.port,
             "--state-dir", os.path.join(scratch, "state")],
            stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.time() + 20
        while time.time() < deadline:
            self.log.seek(0)
            if "kx-sim ready" in self.log.read():
                return
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        self.stop()
        self.log.seek(0)
        raise RuntimeError("kx-sim did not start:\n" + self.log.read())

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


class Session:
    def __init__(self, port):
        self.engine = SnmpEngine()
        self.target = UdpTransportTarget(("127.0.0.1", port), timeout=3, retries=1)

    def walk(self, root):
        out = []
        for error, status, _, binds in bulkCmd(
                self.engine, CommunityData(READ_COMMUNITY), self.target, ContextData(), 0, 40,
                ObjectType(ObjectIdentity(root)), lexicographicMode=False, lookupMib=False):
            if error or status:
                raise RuntimeError("walk of %s: %s" % (root, error or status.prettyPrint()))
            out.extend((tuple(oid), value) for oid, value in binds
                       if not isinstance(value, END_OF_WALK))
        return out

    def set_same(self, oid, value):
        """Writes the value the object holds; the error status name, or None."""
        error, status, _, _ = next(setCmd(
            self.engine, CommunityData(WRITE_COMMUNITY), self.target, ContextData(),
            ObjectType(ObjectIdentity(oid), value), lookupMib=False))
        if error:
            raise RuntimeError("set of %s: %s" % (dotted(oid), error))
        return status.prettyPrint() if status else None


TYPE_NAMES = [(rfc1902.IpAddress, "IpAddress"), (rfc1902.Counter32, "Counter32"),
              (rfc1902.Gauge32, "Gauge32"), (rfc1902.TimeTicks, "TimeTicks"),
              (rfc1902.Counter64, "Counter64"), (rfc1902.Opaque, "Opaque"),
              (rfc1902.OctetString, "OCTET STRING"),
              (rfc1902.ObjectIdentifier, "OBJECT IDENTIFIER"), (rfc1902.Integer32, "INTEGER")]


def type_name(value):
    for cls, name in TYPE_NAMES:
        if cls.tagSet == value.tagSet:
            return name
    return type(value).__name__


def describe_constraints(constraints):
    parts = []
    for c in constraints:
        if isinstance(c, constraint.ValueSizeConstraint):
            parts.append("SIZE(%d..%d)" % (c.start, c.stop))
        elif isinstance(c, constraint.ValueRangeConstraint):
            parts.append("(%d..%d)" % (c.start, c.stop))
        elif isinstance(c, constraint.SingleValueConstraint):
            parts.append("{%s}" % ",".join(str(v) for v in sorted(c)))
        elif isinstance(c, constraint.AbstractConstraintSet):
            inner = describe_constraints(c)
            if inner:
                parts.append(("|" if isinstance(c, constraint.ConstraintsUnion) else " ")
                             .join(inner))
    return parts


def clone_checked(syntax, value):
    """The value as the MIB's syntax, or the reason it is none."""
    base = syntax.tagSet.baseTag
    try:
        if base == rfc1902.OctetString.tagSet.baseTag:
            return syntax.clone(bytes(value.asOctets())), None
        if base == rfc1902.ObjectIdentifier.tagSet.baseTag:
            return syntax.clone(tuple(value)), None
        return syntax.clone(int(value)), None
    except PyAsn1Error:
        return None, "outside %s" % " ".join(describe_constraints(syntax.subtypeSpec))
    except Exception:  # a textual convention's own check (SnmpTagValue's)
        return None, "refused by %s" % type(syntax).__name__


def check_value(syntax, value):
    """Differences between a served value and the MIB object's syntax."""
    if syntax.tagSet != value.tagSet:
        return ["served as %s, the MIB has %s" % (type_name(value), type_name(syntax))]
    problems = []
    named = getattr(syntax, "namedValues", None)
    if isinstance(syntax, rfc1902.Bits):
        octets = value.asOctets()
        positions = {v: k for k, v in named.items()} if named else {}
        for i, octet in enumerate(octets):
            for bit in range(8):
                if octet & (0x80 >> bit) and i * 8 + bit not in positions:
                    problems.append("bit %d set (0x%s), the MIB names only %s" % (
                        i * 8 + bit, octets.hex().upper(),
                        ", ".join("%s(%d)" % (n, p) for p, n in sorted(positions.items()))))
    elif named and isinstance(syntax, rfc1902.Integer32) and int(value) not in named.values():
        return ["value %d is none of %s" % (int(value), ", ".join(
            "%s(%d)" % (n, v) for n, v in sorted(named.items(), key=lambda x: x[1])))]
    _, reason = clone_checked(syntax, value)
    if reason:
        shown = value.prettyPrint()
        if isinstance(value, rfc1902.OctetString):
            shown = "%r (%d octets)" % (value.asOctets()[:40], len(value.asOctets()))
        problems.append("%s %s" % (shown, reason))
    return problems


def same_value(a, b):
    if a.tagSet.baseTag != b.tagSet.baseTag:
        return False
    if isinstance(a, rfc1902.OctetString):
        return a.asOctets() == b.asOctets()
    return a == b


def decode_index(index, row, inst):
    """Splits an instance by the row's INDEX; the values, or raises ValueError."""
    values, rest = [], list(inst)
    names = row.getIndexNames()
    for implied, module, name in names:
        syntax = index.symbol(module, name).getSyntax()
        base = syntax.tagSet.baseTag
        if not rest:
            raise ValueError("too short for %s" % name)
        if isinstance(syntax, rfc1902.IpAddress):
            part, rest = rest[:4], rest[4:]
            if len(part) < 4 or max(part) > 255:
                raise ValueError("%s is no IP address" % name)
            value = bytes(part)
        elif base == rfc1902.OctetString.tagSet.baseTag:
            if implied:
                part, rest = rest, []
            elif getattr(syntax, "isFixedLength", lambda: False)():
                n = syntax.getFixedLength()
                part, rest = rest[:n], rest[n:]
                if len(part) < n:
                    raise ValueError("too short for %s" % name)
            else:
                n, rest = rest[0], rest[1:]
                part, rest = rest[:n], rest[n:]
                if len(part) < n:
                    raise ValueError("too short for %s" % name)
            if part and max(part) > 255:
                raise ValueError("%s has a sub-identifier above 255" % name)
            value = bytes(part)
        elif base == rfc1902.ObjectIdentifier.tagSet.baseTag:
            if implied:
                part, rest = rest, []
            else:
                n, rest = rest[0], rest[1:]
                part, rest = rest[:n], rest[n:]
            value = tuple(part)
        else:
            value, rest = rest[0], rest[1:]
        try:
            values.append(syntax.clone(value))
        except PyAsn1Error:
            raise ValueError("%s %r %s" % (name, value, " ".join(
                describe_constraints(syntax.subtypeSpec))))
    if rest:
        raise ValueError("%d sub-identifier(s) left over" % len(rest))
    return values


def check_profile(kx_sim, profile, index):
    """The differences found serving the profile: (oid, object, text)."""
    found = []
    with tempfile.TemporaryDirectory(prefix="kx-mib-") as scratch:
        leaves = set(profile_objects(kx_sim, profile, scratch))
        sim = KxSim(kx_sim, profile, scratch)
        try:
            session = Session(sim.port)
            served = [b for root in WALK_ROOTS for b in session.walk(root)]
            written = set()
            stats = {"instances": 0, "objects": set(), "sets": collections.Counter(),
                     "unknown": set()}
            for oid, value in served:
                obj = next((oid[:n] for n in range(len(oid) - 1, 0, -1) if oid[:n] in leaves),
                           None)
                if obj is None:
                    continue  # served by net-snmp itself
                node = index.deepest(obj)
                if node is None:
                    continue
                module, name, mibobj = node
                label = "%s::%s" % (module, name)
                kind = type(mibobj).__name__
                if module in MibIndex.GENERIC and kind not in ("MibScalar", "MibTableColumn"):
                    stats["unknown"].add(obj)  # under no shipped module's subtree
                    continue
                if mibobj.name != obj or kind not in ("MibScalar", "MibTableColumn"):
                    found.append((oid, label, "no such object in %s (served under its %s %s)"
                                  % (module, kind, dotted(mibobj.name))))
                    continue
                inst = oid[len(obj):]
                stats["instances"] += 1
                stats["objects"].add(label)
                access = mibobj.getMaxAccess().replace("-", "")
                problems = []
                if access in ("notaccessible", "accessiblefornotify"):
                    problems.append("served, but the MIB makes it %s" % mibobj.getMaxAccess())
                if kind == "MibScalar":
                    if inst != (0,):
                        problems.append("scalar served at instance %s" % dotted(inst))
                else:
                    row = index.nodes[obj[:-1]][2]
                    try:
                        indices = decode_index(index, row, inst)
                        for (_, m, n), got in zip(row.getIndexNames(), indices):
                            if (m, n) == (module, name) and not same_value(value, got):
                                problems.append("index column holds %s at instance %s" % (
                                    value.prettyPrint(), dotted(inst)))
                    except ValueError as e:
                        problems.append("instance %s does not decode by INDEX { %s }: %s" % (
                            dotted(inst), ", ".join(n for _, _, n in row.getIndexNames()), e))
                problems += check_value(mibobj.getSyntax(), value)
                if access == "readonly" and obj not in written:
                    written.add(obj)
                    answer = session.set_same(oid, value)
                    stats["sets"][answer or "noError"] += 1
                    if answer not in REFUSALS:
                        problems.append("read-only, but a set of its own value answers %s" %
                                        (answer or "noError"))
                found += [(oid, label, p) for p in problems]
            if not any(oid[:n] in leaves for oid, _ in served for n in range(len(oid))):
                found.append(((), "-", "no profile object was served"))
        finally:
            sim.stop()
    return found, stats


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kx-sim", required=True)
    parser.add_argument("profiles", nargs="+")
    args = parser.parse_args()

    mibs, failed, missing = load_modules()
    for name, why in sorted(failed.items()):
        print("note: module %s did not load: %s" % (name, why))
    if missing:
        print("FAIL: modules not loaded: %s" % ", ".join(missing))
        return 1
    index = MibIndex(mibs)

    total = 0
    for profile in args.profiles:
        name = os.path.basename(profile)
        found, stats = check_profile(args.kx_sim, profile, index)
        per_object = collections.Counter(
            (label, re.sub(r"instance \S+ |b'.*' ", "", text)) for _, label, text in found)
        for oid, label, text in found:
            print("%s %s %s: %s" % (name, dotted(oid), label, text))
        if stats["unknown"]:
            print("%s: objects in no shipped module, not checked: %s" % (
                name, " ".join(dotted(o) for o in sorted(stats["unknown"]))))
        for (label, text), n in sorted(per_object.items()):
            if n > 1:
                print("%s: %d x %s: %s" % (name, n, label, text))
        print("%s: %d instance(s) of %d standard object(s) checked, read-only ones "
              "written: %s; %d difference(s)" % (
                  name, stats["instances"], len(stats["objects"]),
                  ", ".join("%d %s" % (n, a) for a, n in sorted(stats["sets"].items())),
                  len(found)))
        total += len(found)
    print("%d profile(s) checked, %d difference(s) from the standard modules"
          % (len(args.profiles), total))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
