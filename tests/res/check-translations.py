#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source text of the program has a finished translation in every shipped language.

Runs lupdate over the sources into copies of the .ts files, so a text added to the code
without a translation fails here before anyone ships it. A translation must also keep the
source's place markers (%1 … %9, and %n in some plural form), keep a mnemonic where the
source has one, and give each control of a window, and each item of its menu, a mnemonic
letter of its own. The launcher (res/velmora.desktop.in) and the AppStream metadata
(res/org.korvanel.Velmora.metainfo.xml.in) must say each of their texts in every language
too: the launcher's Name, GenericName, Comment and Keywords, AppStream's summary, each
paragraph of the description and the keywords.

Usage: check-translations.py LUPDATE SOURCE_DIR [LUPDATE_OPTION …] -- TS_FILE …
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

FOLDERS = ["app", "clock", "zones", "settings", "tray", "ui", "res"]
# Texts that share one window or one menu, so their mnemonics must differ.
MNEMONIC_GROUPS = [{"SettingsWindow"}, {"WindowMenu", "Autostart"}]


def markers(text):
    return set(re.findall(r"%[1-9]", text or ""))


def mnemonic(text):
    """The letter after a single '&', or None."""
    match = re.search(r"(?<!&)&([^&\s])", (text or "").replace("&&", ""))
    return match.group(1).lower() if match else None


def check(ts_path, problems):
    root = ET.parse(ts_path).getroot()
    language = root.get("language")
    used = [dict() for _ in MNEMONIC_GROUPS]
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                continue
            where = f"{language}: {name}: {source!r}"
            forms = [f.text or "" for f in translation.findall("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            if kind == "unfinished" or not all(form.strip() for form in forms):
                problems.append(f"{where} has no finished translation")
                continue
            for form in forms:
                if markers(form) != markers(source):
                    problems.append(f"{where}: {form!r} does not keep the place markers")
            if "%n" in source and not any("%n" in form for form in forms):
                problems.append(f"{where}: no plural form shows the number (%n)")
            if mnemonic(source) and not mnemonic(forms[0]):
                problems.append(f"{where}: {forms[0]!r} lost its mnemonic")
            for group, seen in zip(MNEMONIC_GROUPS, used):
                letter = mnemonic(forms[0])
                if name in group and letter:
                    if letter in seen:
                        problems.append(f"{where}: mnemonic '{letter}' also in {seen[letter]!r}")
                    seen[letter] = forms[0]


DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def check_desktop(path, languages, problems):
    keys = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        match = re.match(r"([A-Za-z]+)(?:\[([^]]+)\])?=(.*)", line)
        if match:
            keys[(match.group(1), match.group(2))] = match.group(3)
    for key in DESKTOP_KEYS:
        if (key, None) not in keys:
            continue
        for language in languages:
            if not keys.get((key, language), "").strip():
                problems.append(f"{language}: {path.name}: no {key}[{language}]")


def check_metainfo(path, languages, problems):
    root = ET.parse(path).getroot()
    for element in ["summary", "description/p", "keywords/keyword"]:
        found = root.findall(element)
        source = [e for e in found if XML_LANG not in e.attrib]
        for language in languages:
            translated = [e for e in found if e.get(XML_LANG) == language]
            # Keywords are a set of their own in each language; other texts go one for one.
            short = not translated if element.endswith("keyword") else len(translated) < len(source)
            if source and short:
                problems.append(f"{language}: {path.name}: {len(translated)} of {len(source)} "
                                f"<{element}> translated")


def main():
    lupdate, source_dir = sys.argv[1], Path(sys.argv[2])
    split = sys.argv.index("--")
    options, ts_files = sys.argv[3:split], [Path(p) for p in sys.argv[split + 1:]]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = Path(scratch) / ts.name
            shutil.copy(ts, copy)
            copies.append(str(copy))
        run = subprocess.run(
            [lupdate, *options, "-I", str(source_dir), "-extensions", "cpp,h,ui",
             *[str(source_dir / folder) for folder in FOLDERS], "-ts", *copies],
            capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        for copy in copies:
            check(copy, problems)
    languages = [re.sub(r"^velmora_|\.ts$", "", ts.name) for ts in ts_files]
    check_desktop(source_dir / "res/velmora.desktop.in", languages, problems)
    check_metainfo(source_dir / "res/org.korvanel.Velmora.metainfo.xml.in", languages, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems; add the translations to res/translations/*.ts, "
              "res/velmora.desktop.in or res/org.korvanel.Velmora.metainfo.xml.in")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
