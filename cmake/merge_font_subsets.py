"""Merges the script subsets of one face into one TrueType file.

Qt draws a text in one face only when one file holds all its letters: two registered subset files
of one family make it draw the Latin or the Cyrillic letters in another face.

usage: merge_font_subsets.py --family NAME --weight 400|700 --require RANGES OUTPUT SUBSET...
RANGES are hexadecimal code points or ranges, such as 0020-007E,0401, that the result must map.
"""

import argparse
import sys

from fontTools.merge import Merger


def code_points(ranges):
    for part in ranges.split(","):
        first, _, last = part.partition("-")
        yield from range(int(first, 16), int(last or first, 16) + 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--family", required=True)
    parser.add_argument("--weight", type=int, choices=(400, 700), required=True)
    parser.add_argument("--require", required=True)
    parser.add_argument("output")
    parser.add_argument("subsets", nargs="+")
    args = parser.parse_args()

    font = Merger().merge(args.subsets)
    font.flavor = None  # plain TrueType, whatever the subsets were

    # The merge keeps the first subset's names and style bits; they are set anew so that the
    # result is one family with the right style whatever the subsets carried.
    bold = args.weight == 700
    style = "Bold" if bold else "Regular"
    name = font["name"]
    name.names = [record for record in name.names if record.nameID not in (16, 17)]
    for name_id, text in ((1, args.family), (2, style), (4, f"{args.family} {style}"),
                          (6, f"{args.family.replace(' ', '')}-{style}")):
        name.removeNames(nameID=name_id)
        name.setName(text, name_id, 3, 1, 0x409)
    os2 = font["OS/2"]
    os2.usWeightClass = args.weight
    # Bit 0 italic, 5 bold, 6 regular; the other bits (typographic metrics) stay.
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | (0b100000 if bold else 0b1000000)
    font["head"].macStyle = (font["head"].macStyle & ~0b11) | (1 if bold else 0)

    cmap = font.getBestCmap()
    missing = [f"U+{cp:04X}" for cp in code_points(args.require) if cp not in cmap]
    if missing:
        sys.exit(f"{args.output}: the merged face lacks {' '.join(missing)}")

    font.save(args.output)


if __name__ == "__main__":
    main()
