#!/usr/bin/env python3
"""Writes calc/unicode_tables.h from Unicode's character data (Debian's unicode-data package):
every run of decimal digits, and every character that looks like part of a number but is no
digit of one. Run it again when Unicode adds scripts:
    python3 scripts/unicode-tables.py [/usr/share/unicode/UnicodeData.txt]
"""

import os
import re
import sys

DATA = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/UnicodeData.txt"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "calc", "unicode_tables.h")
# Other number forms (superscripts, fractions, circled and Roman numerals) and marks that combine
# with the character before them (accents, keycaps, variation selectors).
NUMBER_LIKE = {"No", "Nl", "Mn", "Mc", "Me"}

zeros = []
ranges = []
with open(DATA, encoding="utf-8") as data:
    for line in data:
        fields = line.split(";")
        code, category = int(fields[0], 16), fields[2]
        if category == "Nd" and fields[6] == "0":
            zeros.append(code)
        if category in NUMBER_LIKE:
            if ranges and ranges[-1][1] == code - 1:
                ranges[-1][1] = code
            else:
                ranges.append([code, code])

version = "unknown"
readme = os.path.join(os.path.dirname(DATA), "ReadMe.txt")
if os.path.exists(readme):
    found = re.search(r"Version (\d+\.\d+\.\d+)", open(readme, encoding="utf-8").read())
    version = found.group(1) if found else version


def rows(values, per_row):
    return "\n".join("    " + " ".join(values[i:i + per_row])
                     for i in range(0, len(values), per_row))


with open(OUT, "w", encoding="utf-8") as out:
    out.write(f"""#pragma once

// Made by scripts/unicode-tables.py from Unicode {version}'s character data; not edited by hand.

#include <array>

namespace velnor::scan::unicode {{

// The zero of every run of ten decimal digits (general category Nd), in order.
inline constexpr std::array<char32_t, {len(zeros)}> kDigitZeros{{
{rows([f"0x{z:04x}," for z in zeros], 8)}
}};

struct Range {{
  char32_t first;
  char32_t last;
}};

// Characters that look like part of a number but are no digit of one: other number forms
// (No, Nl) and combining marks (Mn, Mc, Me), in ranges in order.
inline constexpr std::array<Range, {len(ranges)}> kNumberLike{{{{
{rows([f"{{0x{a:04x}, 0x{b:04x}}}," for a, b in ranges], 4)}
}}}};

}}  // namespace velnor::scan::unicode
""")
# In the project's own format, where clang-format is at hand.
os.system(f"clang-format -i '{OUT}' 2>/dev/null")
print(f"wrote {OUT}: {len(zeros)} digit runs, {len(ranges)} number-like ranges (Unicode {version})")
