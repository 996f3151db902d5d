#!/usr/bin/env python3
"""Writes the word games' lists from the Debian word list (package wamerican).

    python3 tools/wordcontent/generate_word_content.py [--words /usr/share/dict/american-english]

Writes, from the repository root:
  assets/Items.json          the WordPiece table: categories by the first two letters of their words;
                             position 0 of each category is its caption, positions 1 to 22 are words
                             in two pieces and 23 to 39 words in three, pieces joined by "|"; the
                             first category is the table's own heading and is never played.
  assets/grow_words_en.txt   the GrowWords list: every plain word of 3 to 7 letters, upper case,
                             separated by commas.
  assets/ww_dictionary_en.json  the WorldlyWords dictionary from ww_dictionary_words.csv beside this
                             script (written by hand): one section per mode, each five tables in
                             the order French, German, Italian, Spanish, Portuguese, keyed by the
                             English words in the file's order.

The output depends only on the word list, so a regeneration from the same list changes nothing.
"""

import argparse
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
PLAIN = re.compile(r"^[a-z]+$")
TWO_PIECE_WORDS = 22
THREE_PIECE_WORDS = 17
CATEGORIES = 81


def read_words(path):
    words = set()
    for line in pathlib.Path(path).read_text(encoding="utf-8", errors="ignore").splitlines():
        word = line.strip()
        if PLAIN.match(word):
            words.add(word)
    return sorted(words)


def pieces(word, count):
    """Cuts a word into `count` pieces of near equal length, the longer pieces first."""
    size, extra = divmod(len(word), count)
    cut, start = [], 0
    for i in range(count):
        end = start + size + (1 if i < extra else 0)
        cut.append(word[start:end])
        start = end
    return cut


def category(prefix, words):
    """A category of words beginning with `prefix`, or None when there are too few of them."""
    starting = [w for w in words if w.startswith(prefix)]
    two = [w for w in starting if 4 <= len(w) <= 7]
    three = [w for w in starting if 7 <= len(w) <= 10 and w not in two]
    if len(two) < TWO_PIECE_WORDS or len(three) < THREE_PIECE_WORDS:
        return None
    # Spread the picks over the whole run of words rather than taking the first ones.
    def spread(pool, count):
        step = len(pool) / count
        return [pool[int(i * step)] for i in range(count)]

    entries = ["|".join(pieces(w, 2)) for w in spread(two, TWO_PIECE_WORDS)]
    entries += ["|".join(pieces(w, 3)) for w in spread(three, THREE_PIECE_WORDS)]
    return ["Words beginning with " + prefix.upper()] + entries


def items_table(words):
    prefixes = sorted({w[:2] for w in words if len(w) >= 2})
    table = [["Word pieces"]]
    for prefix in prefixes:
        made = category(prefix, words)
        if made:
            table.append(made)
    if len(table) < CATEGORIES + 1:
        raise SystemExit(f"only {len(table) - 1} categories could be made; {CATEGORIES} are needed")
    return table[: CATEGORIES + 1]


def grow_words(words):
    return ",".join(w.upper() for w in words if 3 <= len(w) <= 7)


def dictionary(path):
    sections, rows = [], None
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            rows = []
            sections.append(rows)
            continue
        fields = line.split(",")
        if len(fields) != 6:
            raise SystemExit(f"{path}: six words a line: {line}")
        rows.append(fields)
    return [[{row[0]: row[1 + language] for row in rows} for language in range(5)] for rows in sections]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--words", default="/usr/share/dict/american-english")
    args = parser.parse_args()
    words = read_words(args.words)
    (ROOT / "assets" / "Items.json").write_text(json.dumps(items_table(words), indent=1) + "\n", encoding="utf-8")
    (ROOT / "assets" / "grow_words_en.txt").write_text(grow_words(words) + "\n", encoding="utf-8")
    translations = dictionary(pathlib.Path(__file__).with_name("ww_dictionary_words.csv"))
    (ROOT / "assets" / "ww_dictionary_en.json").write_text(
        json.dumps(translations, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
