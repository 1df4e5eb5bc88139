#!/usr/bin/env python3
"""Writes the shipped translation files of one language from its dictionary.

The dictionary resources/translations/<code>.json maps every German text of the language files
(captions and hints of bezeich.txt, option items, messages, error wordings) to its translation.
The translation files follow the German files line by line, so a changed window layout only
needs `tessaro-captions resources/land` and this script again. Texts without letters (numbers,
symbols) are kept as they are unless the dictionary says otherwise.

Where one German text needs different words in different places, a key "PLACE|German text"
translates it in that place only and wins over the plain key: PLACE is "Owner.Name" for a
window element's caption and hint ("Form1.Label57|Ziehungen") and "FILE:LINE" for a line of a
line file ("meldungen.txt:2|Ziehungen"). Own texts are keyed by their whole German sentence;
a count's word forms are written as "{%1|form|form|...}" (see core/base/OwnText.h).

    scripts/make-translations.py CODE [CODE ...]     writes the files
    scripts/make-translations.py --missing CODE      lists German texts the dictionary lacks
    scripts/make-translations.py --own               writes texte.txt, the program's own texts:
                                                     every ownText("...") and appendOwnText(out,
                                                     "...") literal of core/, ui/ and cli/
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAND = ROOT / "resources" / "land"
OWN_TEXT = re.compile(r'[oO]wnText\(\s*(?:[\w.]+(?:\([^()]*\))?\s*,\s*)?((?:"(?:[^"\\]|\\.)*"\s*)+)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
BOM = "\ufeff"


def read_lines(path):
    text = path.read_bytes().decode("utf-8-sig")
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def write_lines(path, lines):
    path.write_bytes((BOM + "".join(line + "\r\n" for line in lines)).encode("utf-8"))


def german_sources():
    """(target file suffix, [(place, German line)]) for every file a language ships."""
    base = read_lines(LAND / "bezeich.txt")
    texts = []
    for i in range(0, len(base), 5):
        place = base[i].strip() + "." + base[i + 1].strip()
        texts += [(place, base[i + 2]), (place, base[i + 3])]
    yield "bezeich.txt.", texts
    for name in ("Radio1.txt.", "Radio2.txt.", "Radio3.txt.", "meldungen.txt.",
                 "systemfehler.txt.", "wochentage.txt."):
        lines = read_lines(LAND / (name + "de"))
        yield name, [(f"{name[:-1]}:{n}", line) for n, line in enumerate(lines, 1)]
    yield "texte.txt.", [(None, line) for line in read_lines(LAND / "texte.txt")]


def own_texts():
    """Every ownText literal of the sources, once, in file and line order."""
    texts = []
    for folder in ("core", "ui", "cli"):
        for path in sorted((ROOT / folder).rglob("*.cpp")) + sorted((ROOT / folder).rglob("*.h")):
            for match in OWN_TEXT.finditer(path.read_text("utf-8")):
                text = "".join(LITERAL.findall(match.group(1)))
                text = text.replace('\\"', '"').replace("\\\\", "\\")
                if text not in texts:
                    texts.append(text)
    return texts


def neutral(text):
    return not any(c.isalpha() for c in text)


def translate(place, text, dictionary, missing):
    if place is not None and f"{place}|{text}" in dictionary:
        return dictionary[f"{place}|{text}"]
    if text == "" or text in dictionary:
        return dictionary.get(text, "")
    if neutral(text):
        return text
    missing.add(text)
    return text


def main(argv):
    if argv == ["--own"]:
        write_lines(LAND / "texte.txt", own_texts())
        return 0
    only_missing = argv[:1] == ["--missing"]
    codes = argv[1:] if only_missing else argv
    if not codes:
        print(__doc__)
        return 2
    status = 0
    for code in codes:
        dictionary = json.loads((LAND.parent / "translations" / (code + ".json")).read_text("utf-8"))
        missing = set()
        files = [(name + code, [translate(place, t, dictionary, missing) for place, t in lines])
                 for name, lines in german_sources()]
        if missing:
            status = 1
            for text in sorted(missing):
                print(json.dumps(text, ensure_ascii=False))
            print(f"{code}: {len(missing)} German texts without a translation", file=sys.stderr)
        if not only_missing and not missing:
            for name, lines in files:
                write_lines(LAND / name, lines)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
