#!/usr/bin/env python3
"""A small SNMPv1/v2c agent on 127.0.0.1 that misbehaves in one chosen way,
for what kx-sim cannot do. Any community is taken.

    bad_agent.py --mode MODE [--port N]

MODE:
  wrong-id       answers with another request ID
  garbage        answers with bytes that are no SNMP message
  error-index    answers genErr with an error index beyond the bindings
  empty-list     answers noError with an empty variable-binding list
  huge-string    answers every binding with a 30,000-octet OCTET STRING
  walk-backwards a table walk whose second row comes before the first
  wrong-oid      answers every binding at the next instance (not the one asked)
  reversed       answers the bindings in reverse order
  extra-binding  answers with one binding more than asked for

Prints "bad agent ready on PORT" once it listens; stops on SIGTERM.
"""
import argparse
import os
import signal
import socket
import sys

HUGE = 30000  # two bindings of it fill a 60 KB datagram


def encode_length(n):
    if n < 0x80:
        return bytes([n])
    out = b""
    while n:
        out = bytes([n & 0xFF]) + out
        n >>= 8
    return bytes([0x80 | len(out)]) + out


def tlv(tag, body):
    return bytes([tag]) + encode_length(len(body)) + body


def integer(v):
    body = v.to_bytes(max(1, (v.bit_length() + 8) // 8), "big", signed=True)
    return tlv(0x02, body)


def read_tlv(data, at):
    """Returns (tag, body start, body end)."""
    tag = data[at]
    n = data[at + 1]
    at += 2
    if n & 0x80:
        count = n & 0x7F
        n = int.from_bytes(data[at:at + count], "big")
        at += count
    return tag, at, at + n


def children(data, start, end):
    out = []
    while start < end:
        tag, s, e = read_tlv(data, start)
        out.append((tag, s, e))
        start = e
    return out


def oid_ids(raw):
    ids, value = [], 0
    for b in raw:
        value = (value << 7) | (b & 0x7F)
        if not b & 0x80:
            ids.append(value)
            value = 0
    first = ids[0]
    return [min(first // 40, 2), first - 40 * min(first // 40, 2)] + ids[1:]


def oid_bytes(ids):
    out = bytes([ids[0] * 40 + ids[1]])
    for v in ids[2:]:
        chunk = [v & 0x7F]
        v >>= 7
        while v:
            chunk.insert(0, 0x80 | (v & 0x7F))
            v >>= 7
        out += bytes(chunk)
    return out


def answer(mode, request):
    _, s, e = read_tlv(request, 0)
    version, community, pdu = children(request, s, e)
    version_v = int.from_bytes(request[version[1]:version[2]], "big")
    community_b = request[community[1]:community[2]]
    pdu_tag, ps, pe = pdu
    request_id, _, _, vbl = children(request, ps, pe)
    rid = int.from_bytes(request[request_id[1]:request_id[2]], "big", signed=True)
    oids = []
    for _, vs, ve in children(request, vbl[1], vbl[2]):
        name = children(request, vs, ve)[0]
        oids.append(oid_ids(request[name[1]:name[2]]))

    if mode == "garbage":
        return os.urandom(40) + b"\x30\xff\xff\xff\xff"
    status, index = 0, 0
    bindings = []
    for ids in oids:
        if mode == "huge-string":
            value = tlv(0x04, b"x" * HUGE)
            out_ids = ids if pdu_tag == 0xA0 else ids + [1]
        elif mode == "walk-backwards":
            # Row 5 first, then row 2 after it: not increasing.
            row = 2 if ids and ids[-1] == 5 else 5
            out_ids = (ids[:-1] if ids and ids[-1] in (2, 5) else ids) + [row]
            value = integer(row)
        elif mode == "wrong-oid":
            out_ids = ids[:-1] + [ids[-1] + 1]
            value = integer(1)
        else:
            out_ids = ids
            value = integer(1)
        bindings.append(tlv(0x30, tlv(0x06, oid_bytes(out_ids)) + value))
    if mode == "error-index":
        status, index = 5, len(oids) + 200
    if mode == "empty-list":
        bindings = []
    if mode == "reversed":
        bindings.reverse()
    if mode == "extra-binding":
        bindings.append(bindings[-1])
    if mode == "wrong-id":
        rid += 1
    body = integer(rid) + integer(status) + integer(index) + tlv(0x30, b"".join(bindings))
    message = integer(version_v) + tlv(0x04, community_b) + tlv(0xA2, body)
    return tlv(0x30, message)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", required=True)
    p.add_argument("--port", type=int, default=0)
    args = p.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", args.port))
    print("bad agent ready on %d" % sock.getsockname()[1], flush=True)
    while True:
        data, peer = sock.recvfrom(65535)
        try:
            reply = answer(args.mode, data)
        except (IndexError, ValueError):
            continue  # not a message this agent understands
        sock.sendto(reply, peer)


if __name__ == "__main__":
    main()
