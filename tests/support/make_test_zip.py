#!/usr/bin/env python3
"""Writes a ZIP archive with Python's zipfile, as another program would, for tests.

Reads a JSON object from standard input:
  {"archive": path, "entries": [{"name": ..., "data": base64,
    "dos": [year, month, day, hour, minute, second],   # the DOS time, a local clock reading
    "ut": seconds or null,                            # an extended-timestamp field (UTC) when given
    "attr": external attributes or null,              # e.g. a symbolic link: 0o120777 << 16
    "stored": true or false,                          # stored keeps the bytes as they are
    "zip64": true or false}]}                         # ZIP64 sizes in the local header
Names are written exactly as given, "../" and all.
"""
import base64
import json
import struct
import sys
import zipfile

spec = json.load(sys.stdin)
with zipfile.ZipFile(spec["archive"], "w") as archive:
    for entry in spec["entries"]:
        info = zipfile.ZipInfo(entry["name"], date_time=tuple(entry["dos"]))
        info.create_system = 3  # Unix, so that the attributes carry a file type
        info.external_attr = entry["attr"] if entry.get("attr") is not None else 0o100644 << 16
        info.compress_type = zipfile.ZIP_STORED if entry.get("stored") else zipfile.ZIP_DEFLATED
        if entry.get("ut") is not None:
            info.extra = struct.pack("<HHBI", 0x5455, 5, 1, entry["ut"])
        if entry.get("zip64"):
            with archive.open(info, "w", force_zip64=True) as data:
                data.write(base64.b64decode(entry["data"]))
        else:
            archive.writestr(info, base64.b64decode(entry["data"]))
