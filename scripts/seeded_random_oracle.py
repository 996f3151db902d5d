#!/usr/bin/env python3
"""Writes the reference table of the rabbit's seeded generator (pet/rabbit/SeededRandom_oracle.csv).

A second implementation of the platform's seeded random, transcribed from its published algorithm
(Knuth's subtractive generator as the platform's runtime seeds and steps it) in 32-bit wrapping
arithmetic, written apart from the C++ one so that the two check each other. It reproduces the
platform's widely quoted first values: seed 0 gives 1559595546, seed 1 gives 534011718 and seed 42
gives 1434747710. The build does not run it; run it by hand after a deliberate change:

    python3 scripts/seeded_random_oracle.py > pet/rabbit/SeededRandom_oracle.csv
"""

import sys

MBIG = 2147483647
MSEED = 161803398


def wrap32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value >= (1 << 31) else value


class SeededRandom:
    def __init__(self, seed):
        subtraction = MBIG if seed == -(1 << 31) else abs(seed)
        mj = wrap32(MSEED - subtraction)
        self.s = [0] * 56
        self.s[55] = mj
        mk = 1
        for i in range(1, 55):
            ii = (21 * i) % 55
            self.s[ii] = mk
            mk = wrap32(mj - mk)
            if mk < 0:
                mk = wrap32(mk + MBIG)
            mj = self.s[ii]
        for _ in range(4):
            for i in range(1, 56):
                self.s[i] = wrap32(self.s[i] - self.s[1 + (i + 30) % 55])
                if self.s[i] < 0:
                    self.s[i] = wrap32(self.s[i] + MBIG)
        self.inext = 0
        self.inextp = 21

    def raw(self):
        self.inext = 1 if self.inext + 1 >= 56 else self.inext + 1
        self.inextp = 1 if self.inextp + 1 >= 56 else self.inextp + 1
        value = wrap32(self.s[self.inext] - self.s[self.inextp])
        if value == MBIG:
            value -= 1
        if value < 0:
            value = wrap32(value + MBIG)
        self.s[self.inext] = value
        return value

    def below(self, n):
        return int(self.raw() * (1.0 / MBIG) * n)


def look(seed, skin_start, skin_count):
    generator = SeededRandom(seed)
    skin = skin_start + generator.below(skin_count)
    weights = []
    for index in range(13):
        if index == 0:
            weights.append(100)
        elif index in (2, 3):
            weights.append(0)
        else:
            weights.append(generator.below(10) * 10)
    return skin, weights


def seeds():
    chosen = [0, 1, -1, 2, 42, -42, 1000, 161803397, 161803398, 161803399, 161803400, 2147483646,
              2147483647, -2147483647, -2147483648, 1634154402, -1634154402]
    state = 20261230
    while len(chosen) < 300:
        # A fixed walk over the whole 32-bit range, so the table reaches large and negative seeds.
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        candidate = wrap32(state)
        if candidate not in chosen:
            chosen.append(candidate)
    return chosen


def main():
    assert SeededRandom(0).raw() == 1559595546
    assert SeededRandom(1).raw() == 534011718
    assert SeededRandom(42).raw() == 1434747710
    out = sys.stdout
    out.write("# Reference values of the rabbit's seeded generator, written by scripts/seeded_random_oracle.py\n")
    out.write("# (a separate transcription of the platform's published algorithm in 32-bit wrapping arithmetic).\n")
    out.write("# seed;raw1..raw5;first draw below 10;below 12;below 16;regular skin;regular weights;"
              "temporary skin;temporary weights\n")
    for seed in seeds():
        generator = SeededRandom(seed)
        raws = [generator.raw() for _ in range(5)]
        draws = [SeededRandom(seed).below(n) for n in (10, 12, 16)]
        skin, weights = look(seed, 0, 12)
        temporary_skin, temporary_weights = look(seed, 12, 16)
        fields = [str(seed), ",".join(map(str, raws)), ",".join(map(str, draws)), str(skin),
                  ",".join(map(str, weights)), str(temporary_skin), ",".join(map(str, temporary_weights))]
        out.write(";".join(fields) + "\n")


if __name__ == "__main__":
    main()
