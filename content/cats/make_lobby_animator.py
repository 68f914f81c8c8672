#!/usr/bin/env python3
"""Writes the animator controller of the lobby cats, Cat/Lobby/LobbyCat.controller.json.

    python3 content/cats/make_lobby_animator.py

The lobby cat code drives it by name: integers Sleeping1, Sleeping2, Grooming1, Grooming2 (idle
looks, -1 when reset), Sitting, Standing and Fighting, the bool isLeft and the trigger Test (a
reaction hop). Each state shows one child of "Ani" (Sleeping, Grooming, Sitting, Standing,
Fighting); the idle clips call RandomAnimator now and then so the cat picks its next idle value.
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent.parent / "assets" / "Resources" / "Cat" / "Lobby" / "LobbyCat.controller.json"
LOOKS = ["Sleeping", "Grooming", "Sitting", "Standing", "Fighting"]


def show(look):
    return [{"path": l, "property": "active", "interpolation": "step", "keys": [[0, l == look]]} for l in LOOKS]


def main():
    params = [{"name": n, "type": "int"} for n in ["Sleeping1", "Sleeping2", "Grooming1", "Grooming2", "Sitting", "Standing", "Fighting"]]
    params += [{"name": "isLeft", "type": "bool"}, {"name": "Test", "type": "trigger"}]
    clips = {}
    for look in LOOKS:
        clip = {"length": 3, "loop": True, "tracks": show(look)}
        if look in ("Sleeping", "Grooming"):
            clip["events"] = [{"time": 2.5, "function": "RandomAnimator"}]
        clips[look] = clip
    clips["Test"] = {"length": 0.4, "loop": False, "tracks": show("Standing") + [
        {"path": "Standing", "property": "position", "keys": [[0, [0, 0]], [0.2, [0, 0.25]], [0.4, [0, 0]]]}]}
    states = [{"name": n, "clip": n} for n in clips]
    gt = lambda p: {"parameter": p, "mode": "Greater", "value": 0}
    transitions = [
        {"from": "any", "to": "Test", "conditions": [{"parameter": "Test"}]},
        {"from": "Test", "to": "Sleeping", "hasExitTime": True, "exitTime": 1},
    ]
    for look, ps in [("Fighting", ["Fighting"]), ("Sitting", ["Sitting"]), ("Grooming", ["Grooming1", "Grooming2"]),
                     ("Sleeping", ["Sleeping1", "Sleeping2"])]:
        for p in ps:
            transitions.append({"from": "any", "to": look, "conditions": [gt(p)]})
    OUT.write_text(json.dumps({"parameters": params, "clips": clips, "states": states, "defaultState": "Sleeping",
                               "transitions": transitions}, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
