#!/usr/bin/env python3
"""Writes the animator controller of the stage cats, Cat/InGame/Cat.controller.json.

    python3 content/cats/make_stage_animator.py

The train code drives it by name: integer parameters Idle, Walk, JumpUp, JumpDown, Jumping,
Falling, Shocking, HitHigh and Angry hold a Direction number (1 Up, 2 Right, 3 Left, 4 Down), the
bool isLeftWalk and the trigger Die. Every state is a movement name followed by a direction name
("JumpUpRight"); the code replays a jump by restarting the state of that name. Each state shows
the body's child of its facing (Up, Right, Left, Down under the animator's object) and hides the
other three. The train tests keep a copy in tests/data/stage/train; re-run with both paths.
"""
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUTPUTS = [ROOT / "assets/Resources/Cat/InGame/Cat.controller.json",
           ROOT / "tests/data/stage/train/Cat/InGame/Cat.controller.json"]

DIRS = {"Up": 1, "Right": 2, "Left": 3, "Down": 4}
MOVES = ["Idle", "Walk", "JumpUp", "JumpDown", "Jumping"]
DEATHS = ["Falling", "Shocking", "HitHigh", "Angry"]


def facing(d):
    return [{"path": k, "property": "active", "interpolation": "step", "keys": [[0, k == d]]} for k in DIRS]


def body(d, keys, prop="position"):
    return {"path": d + "/Root", "property": prop, "keys": keys}


def controller():
    params = [{"name": n, "type": "int"} for n in MOVES + DEATHS]
    params += [{"name": "isLeftWalk", "type": "bool", "default": True}, {"name": "Die", "type": "trigger"}]
    clips = {}
    for d in DIRS:
        clips["Idle" + d] = {"length": 1, "loop": True, "tracks": facing(d)}
        clips["Walk" + d] = {"length": 0.25, "loop": True, "tracks": facing(d) + [
            body(d, [[0, [0, 0]], [0.125, [0, 0.06]], [0.25, [0, 0]]])]}
        for m in ["JumpUp", "JumpDown", "Jumping"]:
            clips[m + d] = {"length": 0.2, "loop": False, "tracks": facing(d) + [
                body(d, [[0, [0, 0]], [0.1, [0, 0.25]], [0.2, [0, 0]]])]}
        clips["Falling" + d] = {"length": 0.5, "loop": False, "tracks": facing(d) + [
            body(d, [[0, 1], [0.5, 0.4]], "scale")]}
        clips["Shocking" + d] = {"length": 0.3, "loop": True, "tracks": facing(d) + [
            body(d, [[0, [-0.05, 0]], [0.15, [0.05, 0]], [0.3, [-0.05, 0]]])]}
        clips["HitHigh" + d] = {"length": 0.4, "loop": False, "tracks": facing(d) + [
            body(d, [[0, 0], [0.4, 90]], "rotation")]}
        clips["Angry" + d] = {"length": 0.3, "loop": True, "tracks": facing(d) + [
            body(d, [[0, 1], [0.15, 1.15], [0.3, 1]], "scale")]}
    states = [{"name": name, "clip": name} for name in clips]

    transitions = []
    # Deaths first: the trigger together with the cause's direction.
    for m in DEATHS:
        for d, v in DIRS.items():
            transitions.append({"from": "any", "to": m + d, "conditions": [
                {"parameter": "Die"}, {"parameter": m, "mode": "Equals", "value": v}]})
    # Movement only while no cause of death is set, so that a dead cat stays in its death.
    alive = [{"parameter": n, "mode": "Equals", "value": 0} for n in DEATHS]
    for m in MOVES:
        for d, v in DIRS.items():
            transitions.append({"from": "any", "to": m + d, "conditions": [
                {"parameter": m, "mode": "Equals", "value": v}] + alive})
    return {"parameters": params, "clips": clips, "states": states, "defaultState": "IdleDown",
            "transitions": transitions}


def main():
    text = json.dumps(controller(), ensure_ascii=False, separators=(",", ":")) + "\n"
    for out in (sys.argv[1:] or OUTPUTS):
        pathlib.Path(out).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
