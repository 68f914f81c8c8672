#!/usr/bin/env python3
"""Writes the cat templates the repository preloads, from one authored template per kind.

    python3 content/cats/make_prefabs.py

Slot 0 is the guide cat "Navi"; slot i >= 1 is "Navi<i + 1>", so the names run Navi, Navi2 ...
Navi100. Re-run after editing a template; the outputs are committed next to the hand-made
"Box" and "UI/Stone".
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
RESOURCES = HERE.parent.parent / "assets" / "Resources"
CAT_SLOTS = 100
BALLOONS = 4


def cat_name(i):
    return "Navi" if i == 0 else f"Navi{i + 1}"


def write(template, name, folder, number=0):
    text = (HERE / "templates" / template).read_text(encoding="utf-8").replace("{name}", name)
    text = text.replace("{n}", str(number))
    json.loads(text)  # a broken template must not spread to 200 files
    out = RESOURCES / folder / f"{name}.prefab.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text, encoding="utf-8")


def main():
    for i in range(CAT_SLOTS):
        write("LobbyCat.prefab.json", cat_name(i), "Cat/Lobby/Prefab")
        write("StageCat.prefab.json", cat_name(i), "Cat/InGame/Prefab/TailCat")
    for i in range(1, BALLOONS + 1):
        write("Balloon.prefab.json", f"Balloon{i}", "Cat/InGame/Prefab/TailCat", i)


if __name__ == "__main__":
    main()
