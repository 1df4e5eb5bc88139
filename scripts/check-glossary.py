#!/usr/bin/env python3
"""Fails when a language's files use a word its glossary avoids.

resources/translations/glossary.json names, per language, the word for each recurring lotto term
(line, bonus number, Superzahl, hits, overdue, draw ...) and the patterns of the words it
replaced; every line of that language's files in resources/land must be free of them, so one
term reads the same in every window, message and report.

    scripts/check-glossary.py [LAND]
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


# What a line names for the machine, not for a reader: command-line options, quoted commands
# and the CSV columns. Their words are not the language's.
MACHINE_WORDS = re.compile(r'--[\w-]+|"tessaro-cli [^"]*"|\(date,n1[^)]*\)')


def main(argv):
    land = pathlib.Path(argv[0]) if argv else ROOT / "resources" / "land"
    glossary = json.loads((ROOT / "resources" / "translations" / "glossary.json").read_text("utf-8"))
    status = 0
    for code, terms in glossary.items():
        for path in sorted(land.glob("*." + code)):
            lines = path.read_bytes().decode("utf-8-sig").replace("\r\n", "\n").split("\n")
            for number, line in enumerate(lines, 1):
                line = MACHINE_WORDS.sub("", line)
                for term in terms:
                    for pattern in term["avoid"]:
                        if re.search(pattern, line):
                            print(f"{path.name}:{number}: \"{line}\" uses /{pattern}/ where the "
                                  f"glossary says {term['term']}")
                            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
