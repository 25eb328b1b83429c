#!/usr/bin/env python3
"""Writes resources/Config/opponent_names.json: the tables the simulated match's opponent names
are drawn from. Given names and surnames are built from syllable lists of ours, deterministically,
so the file is the same on every run; the word-piece tables are written out by hand below."""
import json
import pathlib
import random
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "Config" / "opponent_names.json"

# Given names: a start, an optional middle and an ending whose sound leans female or male.
STARTS = ["Al", "An", "Ar", "Bel", "Bren", "Cal", "Car", "Cor", "Dal", "Dar", "Del", "Don", "El", "Em",
          "Fen", "Flor", "Gar", "Gil", "Hal", "Har", "Is", "Jan", "Jas", "Jor", "Kar", "Kel", "Lan",
          "Lor", "Lu", "Mar", "Mel", "Mor", "Nat", "Nor", "Ol", "Pen", "Ros", "Sal", "Sam", "Ted",
          "Tom", "Val", "Wes", "Wil", "Ros", "Ev", "Ben", "Ran"]
MIDDLES = ["", "", "", "a", "e", "i", "o", "an", "el", "in", "er", "ri", "li", "ve"]
FEMALE_ENDS = ["a", "ia", "ie", "y", "ine", "elle", "etta", "ina", "ley", "lyn", "ah", "een", "issa", "ora",
               "anne", "ette", "ice", "ene", "ara", "ella"]
MALE_ENDS = ["", "o", "on", "en", "an", "er", "ick", "ley", "ton", "ard", "bert", "ric", "win", "ald",
             "ey", "ur", "ias", "us", "vin", "mond"]
# Surnames: a stem and an ending of the kinds common in English family names.
SURNAME_STEMS = ["Ash", "Bar", "Black", "Brad", "Brook", "Carl", "Clay", "Cole", "Crow", "Dale", "Dun",
                 "East", "Fair", "Fox", "Glen", "Green", "Hart", "Hay", "Hill", "Hol", "Kent", "King",
                 "Lang", "Lock", "Marsh", "Mill", "Moor", "New", "North", "Oak", "Pen", "Red", "Rich",
                 "Rock", "Stan", "Stone", "Thorn", "Under", "Wal", "West", "White", "Win", "Wood", "Wren"]
SURNAME_ENDS = ["", "s", "son", "ford", "field", "ley", "ton", "wood", "well", "worth", "er", "ing", "by",
                "man", "more", "ham", "ridge", "dale", "wick", "brook", "stead"]
# Fantasy given names: harder sounds and apostrophe-free invented syllables.
FANTASY_A = ["Ae", "Bra", "Cael", "Dra", "Eth", "Fae", "Gor", "Hal", "Ith", "Jor", "Kael", "Lyr", "Mor",
             "Nym", "Ost", "Pyr", "Quel", "Rha", "Syl", "Tha", "Ul", "Vael", "Wyn", "Xan", "Yth", "Zar"]
FANTASY_B = ["dor", "rin", "wen", "thas", "gar", "mir", "lis", "ron", "ven", "dra", "nor", "riel", "zan",
             "kor", "thil", "vyn", "las", "mar", "wyr", "dun", "ith", "aen", "oth", "ul"]
FANTASY_C = ["", "", "a", "ia", "ion", "is", "or", "en", "ax", "iel", "ur", "yn"]


def unique(rng, size, make):
    seen, out = set(), []
    tries = 0
    while len(out) < size:
        tries += 1
        if tries > size * 1000:
            raise SystemExit("not enough distinct names for a table of %d" % size)
        name = make(rng)
        if len(name) < 3 or name in seen:
            continue
        seen.add(name)
        out.append(name)
    return out


# Vowel pairs that read well inside a name; any other pair makes the draw be thrown away.
SMOOTH_PAIRS = {"ia", "ie", "ea", "ei", "ae", "ai", "ou"}


def smooth(name):
    pairs = re.findall(r"(?=([aeiouy]{2}))", name.lower())
    return name if all(p in SMOOTH_PAIRS for p in pairs) and not re.search(r"[aeiouy]{3}", name.lower()) else ""


def given(ends):
    return lambda rng: smooth((rng.choice(STARTS) + rng.choice(MIDDLES) + rng.choice(ends)).capitalize())


def surname(rng):
    return rng.choice(SURNAME_STEMS) + rng.choice(SURNAME_ENDS)


def fantasy(rng):
    return smooth((rng.choice(FANTASY_A) + rng.choice(FANTASY_B) + rng.choice(FANTASY_C)).capitalize())


def main():
    rng = random.Random(20261230)
    taken = set()

    def table(size, make):
        # Tables of one kind share no entries, so each draws a distinct set.
        def fresh(r):
            n = make(r)
            return "" if n in taken else n
        out = unique(rng, size, fresh)
        taken.update(out)
        return out

    onsets = ["", "", "", "", "", "b", "br", "c", "ch", "cr", "d", "dr", "f", "g", "gr", "h", "j", "k", "kr",
              "l", "m", "n", "p", "pr", "s", "sh", "t", "th", "v"]
    vowels = ["a", "e", "i", "o", "u", "y", "ae", "ai", "au", "ay", "ea", "ee", "ei", "eo", "eu", "ey", "ia",
              "ie", "io", "iu", "oa", "oe", "oi", "oo", "ou", "oy", "ua", "ue", "ui", "uo", "ya", "ye", "yo",
              "yu", "aa"]
    middles = [""] * 17 + ["b", "bb", "bl", "br", "c", "ch", "ck", "cl", "cr", "d", "dd", "dr", "f", "ff", "fl",
                           "fr", "g", "gg", "gl", "gr", "h", "j", "k", "kl", "kr", "l", "ld", "ll", "lm", "lt",
                           "m", "mb", "mm", "mp", "n", "nd", "ng", "nn", "nt", "p", "pl", "pp", "pr", "r", "rd",
                           "rk", "rl", "rm", "rn", "rr", "rt", "s", "sh", "sk", "sl", "sm", "sn", "sp", "ss",
                           "st", "t", "th", "tr", "v", "z"]
    second_vowels = ["a", "e", "i", "", "o", "u", "y", "ae", "ai", "au", "ea", "ee", "ei", "ia", "ie", "io",
                     "oa", "oi", "oo", "ou", "ua", "ue"]
    endings = ["d", "k", "l", "m", "n", "r", "s", "t", "th", "x"]
    prefixes = unique(rng, 98, lambda r: (r.choice("BCDFGHKLMNPRSTVW") + r.choice(["a", "e", "i", "o", "u", "ae", "y"]) +
                                          r.choice(["", "l", "r", "n", "th", "s", "v", "d", "k", "m"])))
    suffixes = unique(rng, 100, lambda r: (r.choice(["a", "e", "i", "o", "u", "y", "ae", "ia"]) +
                                           r.choice(["n", "r", "s", "th", "l", "x", "nd", "rk", "sh", "m", "v", "z"]) +
                                           r.choice(["", "", "a", "e", "o", "us", "is"])))
    tables = {
        "femaleA": table(321, given(FEMALE_ENDS)),
        "femaleB": table(386, given(FEMALE_ENDS)),
        "maleA": table(280, given(MALE_ENDS)),
        "maleB": table(320, given(MALE_ENDS)),
        "surnames": unique(rng, 828, surname),
        "fantasyA": table(534, fantasy),
        "fantasyB": table(561, fantasy),
        "fantasyPrefixes": prefixes,
        "fantasySuffixes": suffixes,
        "onsets": onsets,
        "vowels": vowels,
        "middles": middles,
        "secondVowels": second_vowels,
        "endings": endings,
    }
    OUT.write_text(json.dumps(tables, indent=1) + "\n")
    print("wrote", OUT, {k: len(v) for k, v in tables.items()})


if __name__ == "__main__":
    main()
