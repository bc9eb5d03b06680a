"""Reads an Internet message with Python's own mail parser and writes what a
mail program would see of it into a folder, one file per item, for the C++
tests to compare: the headers, and for every part its type, charset, file
name and decoded body. The parser's complaints go into the file "defects",
with every encoded word that does not hold whole UTF-8 characters (a mail
program decodes each word by itself).

Usage: message_dump.py MESSAGE FOLDER
"""

import base64
import email
import email.header
import email.policy
import os
import re
import sys


def put(folder, name, value):
    data = value if isinstance(value, bytes) else str(value).encode("utf-8")
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    raw = open(sys.argv[1], "rb").read()
    folder = sys.argv[2]
    message = email.message_from_bytes(raw, policy=email.policy.default)
    # The older policy keeps the Content-Type "name" undecoded, the form some
    # mail programs still read.
    legacy = email.message_from_bytes(raw, policy=email.policy.compat32)

    for header in ("To", "Subject", "MIME-Version", "X-Unsent"):
        put(folder, header, message.get(header, "(missing)"))
    put(folder, "Date", message["Date"].datetime.isoformat())
    put(folder, "type", message.get_content_type())
    defects = [repr(defect) for part in message.walk() for defect in part.defects]
    for word in re.findall(rb"=\?utf-8\?B\?([A-Za-z0-9+/=]*)\?=", raw):
        try:
            base64.b64decode(word, validate=True).decode("utf-8")
        except ValueError:
            defects.append("encoded word of broken characters: " + word.decode())
    put(folder, "defects", "\n".join(defects))

    parts = list(message.iter_parts())
    legacy_parts = legacy.get_payload() if legacy.is_multipart() else []
    put(folder, "parts", len(parts))
    for index, (part, legacy_part) in enumerate(zip(parts, legacy_parts)):
        prefix = "part%d." % index
        put(folder, prefix + "type", part.get_content_type())
        put(folder, prefix + "charset", part.get_content_charset() or "")
        put(folder, prefix + "disposition", part.get_content_disposition() or "")
        put(folder, prefix + "filename", part.get_filename() or "")
        name = legacy_part.get_param("name")
        if name is not None:
            name = str(email.header.make_header(email.header.decode_header(name)))
        put(folder, prefix + "name", name or "")
        put(folder, prefix + "body", part.get_payload(decode=True))


main()
