#!/usr/bin/env python3
"""Fails on a string literal a user may see that does not go through the language files.

Every text of the window and of the model reaches the user in the chosen language: as the
caption or hint of a named element (bezeich.txt), an option item or message (Radio*.txt,
meldungen.txt) or an own text (ownText("...") / appendOwnText(out, "...")). A literal with
words that takes none of these routes stays German (or English) in every language.

Not text, and so not reported:
  - literals without a run of two letters ("  ", "%1", "=>");
  - code-shaped words: no blank, and a digit, a sign such as . _ % / : | or an inner capital,
    or all small or all capital letters ("UpDown7", "dd.MM.yyyy", "date", "ZWEIPREIS");
  - element names of the language files ("Tessaro", "Loeschendertipp");
  - literals right after a call that takes a name, never a text (setObjectName, QFont,
    setStyleSheet, QKeySequence, findChild, settings store keys ...);
  - in ui/, literals equal to a German caption, hint, option item or message of the language
    files: the window names them, and a language replaces them by element name;
  - a literal marked `// literal: why` on its line or on the line before (a product name, a
    window never shown).

    scripts/check-texts.py                     checks ui/, core/model/ and cli/
    scripts/check-texts.py [--land DIR] PATH   checks the given files or folders
    scripts/check-texts.py --self-test DIR     checks DIR/*.cpp against its `// leak` lines
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCOPE = ("ui", "core/model", "cli")
# Files whose lines are still on their way to own texts; a file leaves this list once it is
# checked, and a new file is checked from the start.
NOT_YET_CHECKED = set()
# The command-line tool's wording without --language: one table that keeps today's English
# lines for scripts, read instead of the German texts when no language is chosen.
WORDING_TABLES = {"cli/PlainWording.cpp"}
# The command-line tool's --help descriptions stay in English, like the parser's own help and
# errors around them.
HELP_CALLS = re.compile(r"(?:\b(?:option|flag|subcommand|positional|add_option|add_flag|"
                        r"add_subcommand|description)|App\s*\w*\s*[({])\s*[({][^;]*$")
# Calls whose string argument is a name, a font, a style or a key, never a text.
NAME_CALLS = re.compile(
    r"(?:setObjectName|QFont|setStyleSheet|QKeySequence|findChild(?:ren)?\s*<[^>]*>|setProperty|"
    r"property|read(?:Integer|Text|Boolean)|write(?:Integer|Text|Boolean)|settingField|"
    r"startsWith|endsWith)\s*\([^;]*$|SettingsStore::\w+\s*,\s*$")
OWN_TEXT = re.compile(r"(?:\b[oO]wnText|appendOwnText)\s*\(\s*(?:[\w.]+(?:\([^()]*\))?\s*,\s*)?$")
# What a literal may hold beside words without being text: printf conversions, markup, style
# blocks.
CONVERSION = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?[hlLzjt]*[diouxXeEfgGcsp]")
MARKUP = re.compile(r"<[^>]*>|\{[^}]*\}")
CODE_SIGN = re.compile(r"[\d_.%/:|\\*?=<>\[\]{}#()^$+~@;-]")
# Between the pieces of one literal: blanks and comments.
GAP = re.compile(r'(?:\s|//[^\n]*|/\*.*?\*/)*(?=R?")', re.S)
RAW = re.compile(r'R"([^(]*)\(')
MARK = "// literal:"
LEAK = "// leak"


def read_lines(path):
    text = path.read_bytes().decode("utf-8-sig")
    return text.replace("\r\n", "\n").replace("\r", "\n").split("\n")


def language_texts(land):
    """(German texts of the language files, element names)."""
    texts, names = set(), set()
    base = read_lines(land / "bezeich.txt")
    for i in range(0, len(base) - 3, 5):
        names.add(base[i + 1])
        texts.update((base[i + 2], base[i + 3]))
    for name in ("Radio1.txt.de", "Radio2.txt.de", "Radio3.txt.de", "meldungen.txt.de",
                 "systemfehler.txt.de", "wochentage.txt.de", "texte.txt"):
        if (land / name).exists():
            texts.update(read_lines(land / name))
    texts.discard("")
    return texts, names


def literals(source):
    """Each run of adjacent string literals as (first line, offset, last line, text)."""
    found, i, line, n = [], 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            line += source.count("\n", i, end)
            i = end + 2
        elif c == "'":
            if i > 0 and source[i - 1].isalnum():  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"' or (source.startswith('R"', i) and not (source[i - 1].isalnum() or
                                                             source[i - 1] == "_")):
            start, start_line, parts = i, line, []
            while True:
                if source.startswith('R"', i):
                    m = RAW.match(source, i)
                    end = source.find(")" + m.group(1) + '"', i)
                    parts.append(source[m.end():end])
                    line += parts[-1].count("\n")
                    i = end + len(m.group(1)) + 2
                else:
                    j = i + 1
                    while source[j] != '"':
                        j += 2 if source[j] == "\\" else 1
                    parts.append(source[i + 1:j].replace('\\"', '"').replace("\\n", "\n")
                                 .replace("\\t", "\t").replace("\\\\", "\\"))
                    i = j + 1
                gap = GAP.match(source, i)
                if not gap:
                    break
                line += gap.group(0).count("\n")
                i = gap.end()
            found.append((start_line, start, line, "".join(parts)))
        else:
            i += 1
    return found


def not_text(text, names):
    """True for a literal that holds no words for a reader."""
    if code_shaped(text, names):
        return True
    text = CONVERSION.sub("", text)
    if MARKUP.search(text):
        return all(code_shaped(word, names) for word in MARKUP.sub(" ", text).split())
    return not re.search(r"[^\W\d_]{2}", text)


def code_shaped(text, names):
    if re.fullmatch(r"[A-Za-z]+", text) and any(text in name for name in names):
        return True  # a piece of an element name: "Label" + number
    if re.search(r"\s", text):
        return False
    return bool(CODE_SIGN.search(text) or re.search(r"[a-z][A-Z]", text) or text.islower() or
                text.isupper())


def unrouted(path, relative, land_texts, names):
    """(line, text) of each literal that a user may see without a translation."""
    source = path.read_text("utf-8")
    lines = source.split("\n")
    in_ui = relative.startswith("ui/")
    for first, offset, last, text in literals(source):
        if not_text(text, names):
            continue
        # The statement so far: a call's name may stand on an earlier line.
        start = max(source.rfind(c, 0, offset) for c in ";{}") + 1
        statement = source[start:offset]
        if source[source.rfind("\n", 0, offset) + 1:offset].lstrip().startswith("#"):
            continue
        if OWN_TEXT.search(statement) or NAME_CALLS.search(statement):
            continue
        if relative.startswith("cli/") and HELP_CALLS.search(statement):
            continue
        if in_ui and (text in land_texts or text.replace("&", "") in land_texts):
            continue
        # The mark stands on the literal's lines, the statement's or the line before them.
        top = min(first, source.count("\n", 0, start) + 1) - 1
        marked = any(MARK in lines[k - 1] for k in range(max(1, top), last + 1))
        if not marked:
            yield first, text


def files_in(paths):
    for p in paths:
        if p.is_dir():
            yield from sorted(q for q in p.rglob("*") if q.suffix in (".cpp", ".h"))
        else:
            yield p


def main(argv):
    land = ROOT / "resources" / "land"
    if argv[:1] == ["--land"]:
        land, argv = pathlib.Path(argv[1]), argv[2:]
    self_test = argv[:1] == ["--self-test"]
    if self_test:
        land, argv = pathlib.Path(argv[1]) / "land", sorted(pathlib.Path(argv[1]).glob("*.cpp"))
    land_texts, names = language_texts(land)
    paths = [pathlib.Path(a) for a in argv] or [ROOT / folder for folder in SCOPE]
    status = 0
    for path in files_in(paths):
        try:
            relative = path.resolve().relative_to(ROOT).as_posix()
        except ValueError:
            relative = path.as_posix()
        if relative in NOT_YET_CHECKED or relative in WORDING_TABLES:
            continue
        found = dict(unrouted(path, "ui/" if self_test else relative, land_texts, names))
        if self_test:
            expected = {i + 1 for i, l in enumerate(read_lines(path)) if LEAK in l}
            for line in sorted(set(found) ^ expected):
                what = "not found" if line in expected else "found, but not marked // leak"
                print(f"{relative}:{line}: {what}")
                status = 1
            continue
        for line, text in sorted(found.items()):
            print(f'{relative}:{line}: "{text}" is shown without a translation: '
                  f"route it through ownText or mark it `{MARK} why`")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
