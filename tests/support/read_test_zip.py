#!/usr/bin/env python3
"""Reads a ZIP archive with Python's zipfile, as another program would, for tests.

Prints a JSON list with one object per entry, in the archive's order:
  {"name", "sha256" (of the data, hex), "dos": [year, month, day, hour, minute, second],
   "ut": the extended-timestamp field's modification time or null,
   "method", "flags", "system" (the host that made it), "attr" (external attributes),
   "versions": [made by, needed to extract], "extra": the central and the local extra fields (hex),
   "raw": sha256 of the entry's bytes as they stand in the archive (compressed or stored)}
Reading every entry's data also checks its CRC-32.
"""
import hashlib
import json
import struct
import sys
import zipfile


def extended_time(extra):
    at = 0
    while at + 4 <= len(extra):
        ident, size = struct.unpack_from("<HH", extra, at)
        body = extra[at + 4:at + 4 + size]
        if ident == 0x5455 and size >= 5 and body[0] & 1:
            return struct.unpack_from("<I", body, 1)[0]
        at += 4 + size
    return None


def local_extra_and_raw(file, info):
    """The local header's extra field, and the digest of the bytes that follow it."""
    file.seek(info.header_offset)
    header = file.read(30)
    name_length, extra_length = struct.unpack_from("<HH", header, 26)
    file.seek(info.header_offset + 30 + name_length)
    extra = file.read(extra_length)
    digest = hashlib.sha256()
    left = info.compress_size
    while left > 0:
        piece = file.read(min(left, 1 << 20))
        if not piece:
            break
        digest.update(piece)
        left -= len(piece)
    return extra, digest.hexdigest()


entries = []
with zipfile.ZipFile(sys.argv[1]) as archive, open(sys.argv[1], "rb") as raw:
    for info in archive.infolist():
        digest = hashlib.sha256()
        with archive.open(info) as data:
            for piece in iter(lambda: data.read(1 << 20), b""):
                digest.update(piece)
        local_extra, raw_digest = local_extra_and_raw(raw, info)
        entries.append({"name": info.filename, "sha256": digest.hexdigest(), "dos": list(info.date_time),
                        "ut": extended_time(info.extra), "method": info.compress_type, "flags": info.flag_bits,
                        "system": info.create_system, "attr": info.external_attr,
                        "versions": [info.create_version, info.extract_version],
                        "extra": [info.extra.hex(), local_extra.hex()], "raw": raw_digest})
json.dump(entries, sys.stdout)
