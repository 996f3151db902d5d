#!/usr/bin/env python3
"""Writes the Chinese character dictionary of the keyboard's pinyin candidates from the Unihan
database of Debian's unicode-data package.

    python3 tools/pinyin/generate_pinyin_dictionary.py [--unihan /usr/share/unicode] [--out FILE]

Reads, from the Unihan files (plain or .bz2):
  kTGHZ2013      every reading of the 8,105 characters of the General Standard list,
  kHanyuPinlu    how often a character is read so, by reading,
  kTotalStrokes  each character's stroke count.
Writes (default assets/Text/pinyin.txt), UTF-8, one record a line:
  "#" lines      comments;
  "ni3 你拟旎"    a syllable with its tone digit (1 to 4, 5 for the neutral tone; "ü" as "v", "ê" as "e"), then
                 its characters, most frequent first and then by code point;
  "= 7 你..."    a stroke count, then every character of the list with that count, by code point.
Only characters of the basic plane are kept, since a candidate is one 16-bit character; the few
beyond it are left out and counted on standard error. The output depends only on the Unihan files.
"""

import argparse
import bz2
import collections
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUT = ROOT / "assets" / "Text" / "pinyin.txt"
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030C": 3, "\u0300": 4}


def open_unihan(folder, name):
    plain = folder / name
    if plain.exists():
        return plain.open(encoding="utf-8")
    return bz2.open(folder / (name + ".bz2"), "rt", encoding="utf-8")


def read_fields(folder, name, wanted):
    fields = collections.defaultdict(dict)
    with open_unihan(folder, name) as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field in wanted:
                fields[field][int(code[2:], 16)] = value
    return fields


def syllable_with_tone(reading):
    """"nǐ" gives "ni3", "lǜ" gives "lv4", "de" gives "de5"."""
    tone = 5
    letters = []
    for char in unicodedata.normalize("NFD", reading.strip().lower()):
        if char in TONE_MARKS:
            tone = TONE_MARKS[char]
        elif char == "\u0308":  # the diaeresis of ü
            letters[-1] = "v"
        elif char == "\u0302":  # ê is typed as a plain e
            continue
        elif "a" <= char <= "z":
            letters.append(char)
        else:
            raise ValueError("not a pinyin reading: " + reading)
    return "".join(letters) + str(tone)


def readings_of(value):
    """kTGHZ2013 "265.090:nǐ 266.010:ní" gives ["nǐ", "ní"]."""
    return [entry.split(":", 1)[1] for entry in value.split()]


def frequencies_of(value):
    """kHanyuPinlu "nǐ(10944) ní(3)" gives {"ni3": 10944, "ni2": 3}."""
    counts = {}
    for entry in value.split():
        reading, count = entry.rstrip(")").split("(")
        counts[syllable_with_tone(reading)] = int(count)
    return counts


def build(folder):
    readings = read_fields(folder, "Unihan_Readings.txt", {"kTGHZ2013", "kHanyuPinlu"})
    strokes = read_fields(folder, "Unihan_IRGSources.txt", {"kTotalStrokes"})["kTotalStrokes"]
    by_syllable = collections.defaultdict(list)
    by_strokes = collections.defaultdict(list)
    beyond_basic_plane = 0
    for code, value in sorted(readings["kTGHZ2013"].items()):
        if code > 0xFFFF:
            beyond_basic_plane += 1
            continue
        frequencies = frequencies_of(readings["kHanyuPinlu"].get(code, ""))
        for syllable in dict.fromkeys(syllable_with_tone(r) for r in readings_of(value)):
            by_syllable[syllable].append((-frequencies.get(syllable, 0), code))
        # kTotalStrokes may give the mainland count then others: the first is kept.
        by_strokes[int(strokes[code].split()[0])].append(code)
    lines = [
        "# The characters of each pinyin syllable with its tone, most frequent first, and the stroke",
        "# counts; written by tools/pinyin/generate_pinyin_dictionary.py from Unihan (unicode-data).",
    ]
    for syllable in sorted(by_syllable):
        lines.append(syllable + " " + "".join(chr(code) for _, code in sorted(by_syllable[syllable])))
    for count in sorted(by_strokes):
        lines.append("= " + str(count) + " " + "".join(chr(code) for code in sorted(by_strokes[count])))
    return "\n".join(lines) + "\n", beyond_basic_plane


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unihan", default="/usr/share/unicode", type=pathlib.Path)
    parser.add_argument("--out", default=DEFAULT_OUT, type=pathlib.Path)
    args = parser.parse_args()
    text, left_out = build(args.unihan)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(text, encoding="utf-8")
    print(f"left out {left_out} characters beyond the basic plane", file=sys.stderr)


if __name__ == "__main__":
    main()
