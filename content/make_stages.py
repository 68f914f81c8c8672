#!/usr/bin/env python3
"""Writes the story stages (1 to 20) and the random stages (60000 on): their Tiled maps and tile
sets under assets/Resources/Map, their object pieces, and the stage tables DataStage, DataFloorMap,
DataHighMap, DataObjectMap and DataTarget under content/csv.

    cmake --build build          # bakes Tiles/Stage, whose sprite places the tile sets copy
    python3 content/make_stages.py
    build/stagecheck ...         # proves the result (the tests run it)

Maps are drawn as text, top row first. Every cell of a map is inside the stage's limits.
    .  floor            1 2 3  raised tile of that level (one level is a step, two a wall)
    #  wall (level 2)   o      gap: a hole two levels down, a fall
    @  start (floor)    $      food bucket (floor)
    !  limit box        a..z   target n on the floor, A..Z target n on a level-1 terrace
The tutorial stages (50001, 50002) keep their hand-made rows and maps.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
RES = ROOT / "assets" / "Resources"
MAP = RES / "Map"
CSV = ROOT / "content" / "csv"

# Target kinds.
AREA, FOOD, CATS, FIGHT, BOSS, RANDOM = 1, 2, 3, 4, 5, 6

FLOOR_GID = {"wood": 1, "tile": 2, "grass": 3, "carpet": 4, "stone": 5, "sand": 6}
RAISED = ["wood", "stone", "grass", "box"]


def high_gid(kind, level):
    return 1 + RAISED.index(kind) * 3 + (level - 1)


GAP_GID = 1 + len(RAISED) * 3
GAP_LEVEL = -2

# ---- story stages ----
# Each: map, floor and raised kinds, first direction, kind, time, per-target values (A, B), goal,
# object piece contents. Food sources hold A pieces; enemy cats have A hit points; a boss area's A
# is its timer; hold areas get theirs from the walked way (area_times).
STAGES = [
    dict(id=1, teach="reach two areas on an open floor", kind=AREA, time=25, dir="U", floor="grass", raised="grass",
         map=["...........",
              "...........",
              "..a.....b..",
              "...........",
              "...........",
              "...........",
              "...........",
              "...........",
              ".....@.....",
              "...........",
              "..........."]),
    dict(id=2, teach="carry food to the bucket", kind=FOOD, time=60, dir="U", floor="wood", raised="wood",
         values=[(3, 0), (3, 0)], goal=4,
         map=["...........",
              "..a........",
              "...........",
              "...........",
              ".....$.....",
              "...........",
              "...........",
              "........b..",
              "...........",
              ".....@.....",
              "..........."]),
    dict(id=3, teach="collect cats from boxes one after another", kind=CATS, time=40, dir="U", floor="grass",
         raised="grass",
         map=["...........",
              "..a.....b..",
              "...........",
              "...........",
              "...........",
              ".....c.....",
              "...........",
              "..d........",
              "...........",
              ".....@.....",
              "..........."]),
    dict(id=4, teach="a terrace one step up", kind=AREA, time=20, dir="U", floor="grass", raised="grass",
         map=["...........",
              ".111111111.",
              ".1A11111B1.",
              ".111111111.",
              "...........",
              "...........",
              "...........",
              "....c......",
              "...........",
              ".....@.....",
              "..........."]),
    dict(id=5, teach="enemy cats: run over them, fetch the spirit back", kind=FIGHT, time=30, dir="U",
         floor="stone", raised="stone", values=[(1, 0), (1, 0)],
         map=[".............",
              ".............",
              ".............",
              ".............",
              "......a......",
              ".............",
              ".............",
              ".............",
              ".......b.....",
              ".............",
              ".............",
              "......@......",
              "............."]),
    dict(id=6, teach="walls two levels high stop the train", kind=CATS, time=55, dir="U", floor="grass",
         raised="stone",
         map=[".............",
              "..a.......b..",
              ".............",
              "....#####....",
              "....#...#....",
              "....#.c.#....",
              "....#...#....",
              "......@......",
              ".............",
              "..d.......e..",
              "............."]),
    dict(id=7, teach="food on a terrace, the bucket below", kind=FOOD, time=80, dir="R", floor="wood", raised="box",
         values=[(3, 0), (3, 0)], goal=5,
         map=[".............",
              ".11111.......",
              ".1A111.......",
              ".11111.......",
              ".............",
              "......$......",
              ".............",
              ".......11111.",
              ".......111B1.",
              ".......11111.",
              "..@.........."]),
    dict(id=8, teach="gaps in the floor are falls", kind=AREA, time=30, dir="U", floor="stone", raised="stone",
         map=[".............",
              "..a.......b..",
              ".............",
              "oooooo.oooooo",
              ".............",
              ".............",
              ".....c.......",
              ".............",
              "oooo.....oooo",
              ".............",
              "......@......"]),
    dict(id=9, teach="roofs hide the floor; a larger map and the guide marks", kind=CATS, time=55, dir="U",
         floor="carpet", raised="wood", covers=[(4.5, 10.5, 3, 3), (10.5, 4.5, 3, 3)],
         map=["...............",
              "..a.........b..",
              "...............",
              "...............",
              "...............",
              "....c..........",
              "...............",
              "...............",
              "...............",
              "...........d...",
              "...............",
              "...............",
              "...............",
              ".......@.......",
              "..............."]),
    dict(id=10, teach="the first boss area, up on a terrace behind two walls", kind=BOSS, time=25, dir="U",
         floor="stone", raised="box", values=[(24, 0)],
         map=[".............",
              "...1111111...",
              "...1111111...",
              "...111A111...",
              "...1111111...",
              ".............",
              ".............",
              "#########....",
              ".............",
              ".............",
              "....#########",
              ".............",
              ".............",
              "..oo.....oo..",
              ".............",
              "......@......",
              "............."]),
    dict(id=11, teach="limit boxes end the run on touch", kind=CATS, time=50, dir="U", floor="sand", raised="box",
         map=[".............",
              "..a...!...b..",
              "......!......",
              "......!......",
              ".!!.......!!.",
              ".............",
              "......c......",
              ".............",
              "..!!.....!!..",
              ".............",
              "..d...@...e..",
              "............."]),
    dict(id=12, teach="a moving cart and the gate it opens", kind=FOOD, time=75, dir="U", floor="wood", raised="wood",
         values=[(2, 0), (2, 0), (2, 0)], goal=5, mover=True,
         map=[".............",
              "..a.......b..",
              ".............",
              ".............",
              ".............",
              "......$......",
              ".............",
              ".............",
              ".............",
              "..c..........",
              ".............",
              "......@......",
              "............."]),
    dict(id=13, teach="terraces in rising steps, walls around; a windmill turns on the beat", kind=AREA, time=30,
         dir="R", floor="grass", raised="grass", windmills=[(13.5, 6.5)],
         map=["...............",
              ".11111...22222.",
              ".1A111...22B22.",
              ".11111...22222.",
              ".........11111.",
              "...............",
              "...............",
              "..###.....###..",
              "...............",
              "......c........",
              "...............",
              "..@............"]),
    dict(id=14, teach="stray cats run off as the train comes by", kind=FIGHT, time=50, dir="U", floor="tile",
         raised="stone", values=[(1, 0), (1, 0), (1, 0)], strays=[(2.5, 3.5), (12.5, 11.5)],
         map=["...............",
              "..###.....###..",
              "...............",
              "...............",
              "...............",
              ".....a...b.....",
              "...............",
              "...............",
              "...............",
              ".......c.......",
              "...............",
              "...............",
              "..###.....###..",
              ".......@.......",
              "..............."]),
    dict(id=15, teach="a dog on watch in a wide yard", kind=CATS, time=60, dir="U", floor="grass", raised="grass",
         dogs=[(8.5, 9.5)],
         map=["................",
              "..a..........b..",
              "................",
              "....1111111.....",
              "....1111111.....",
              "................",
              "................",
              "..c.........d...",
              "................",
              "................",
              "....oooo........",
              "................",
              "........e.......",
              "................",
              "................",
              ".......@........"]),
    dict(id=16, teach="corridors between walls", kind=AREA, time=25, dir="U", floor="tile", raised="stone",
         map=["...............",
              ".a...#...#...b.",
              ".....#...#.....",
              ".....#...#.....",
              "###..#...#..###",
              ".....#.c.#.....",
              ".....#...#.....",
              ".....#...#.....",
              "...............",
              "...............",
              ".......@......."]),
    dict(id=17, teach="food across gaps and steps", kind=FOOD, time=90, dir="U", floor="wood", raised="box",
         values=[(2, 0), (2, 0), (2, 0)], goal=6,
         map=["...............",
              ".111.......111.",
              ".1A1.......1B1.",
              ".111.......111.",
              "...............",
              "ooooo.....ooooo",
              ".......$.......",
              "...............",
              "ooooo.....ooooo",
              "...............",
              "..c............",
              "...............",
              ".......@......."]),
    dict(id=18, teach="tight corridors and limit boxes", kind=CATS, time=50, dir="U", floor="tile", raised="stone",
         map=["...............",
              ".a....!.!....b.",
              "......!.!......",
              "..####...####..",
              "...............",
              "..!.........!..",
              "......c........",
              "..####...####..",
              "...............",
              ".d...........e.",
              "...............",
              ".......@......."]),
    dict(id=19, teach="every hazard at once on a large map", kind=FIGHT, time=55, dir="U", floor="sand",
         raised="stone", values=[(1, 0), (1, 0), (1, 0), (1, 0)], dogs=[(3.5, 13.5)], covers=[(13.5, 8.5, 3, 3)],
         map=["................",
              "................",
              "..##........##..",
              "................",
              "................",
              "......a...b.....",
              "oo............oo",
              "................",
              "................",
              "......c...d.....",
              "................",
              "....!......!....",
              "................",
              "................",
              ".......@........",
              "................"]),
    dict(id=20, teach="the boss keep at the end of a winding way past every hazard", kind=BOSS, time=55,
         dir="U", floor="stone", raised="wood", values=[(45, 0)], dogs=[(3.5, 9.5)],
         map=[".................",
              "....111111111....",
              "....122222221....",
              "....1222A2221....",
              "....122222221....",
              "....111111111....",
              ".................",
              ".................",
              "#############....",
              ".................",
              "..!.........!....",
              "....#############",
              ".................",
              "ooooooooooooo....",
              ".................",
              "....#####!#######",
              ".................",
              "......!..........",
              "#############....",
              ".................",
              "........@........"]),
]


def random_map(w, h, terraces=(), seed_rows=None):
    rows = [["."] * w for _ in range(h)]
    for (x0, y0, x1, y1, lvl) in terraces:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                rows[h - 1 - y][x] = str(lvl)
    return ["".join(r) for r in rows]


# Three minutes for the random mode's 40 boxes (DataGameLevel row 3): a grand slam a good run can
# reach, which the grand-slam cats ask for.
RANDOM_TIME = 180

# Random stages: every cell inside the limits is reachable (boxes appear on any of them), so only
# steps of one level. Different sizes and terraces give each its own shape.
RANDOMS = [
    dict(id=60000, w=11, h=11, start=(5, 3), dir="U", floor="grass", raised="grass", terraces=[]),
    dict(id=60001, w=11, h=11, start=(3, 5), dir="R", floor="wood", raised="box", terraces=[(7, 7, 9, 9, 1)]),
    dict(id=60002, w=11, h=11, start=(7, 5), dir="L", floor="tile", raised="stone",
         terraces=[(1, 1, 3, 3, 1), (7, 7, 9, 9, 1)]),
    dict(id=60003, w=13, h=9, start=(6, 2), dir="U", floor="sand", raised="box", terraces=[(0, 6, 12, 8, 1)]),
    dict(id=60004, w=9, h=15, start=(4, 3), dir="U", floor="stone", raised="stone",
         terraces=[(0, 9, 8, 14, 1), (3, 11, 5, 13, 2)]),
    dict(id=60005, w=13, h=13, start=(6, 2), dir="U", floor="grass", raised="grass",
         terraces=[(4, 4, 8, 8, 1), (5, 5, 7, 7, 2)]),
    dict(id=60006, w=15, h=11, start=(7, 2), dir="U", floor="carpet", raised="wood",
         terraces=[(0, 0, 2, 10, 1), (12, 0, 14, 10, 1)]),
    dict(id=60007, w=11, h=15, start=(5, 2), dir="U", floor="wood", raised="wood",
         terraces=[(0, 5, 10, 6, 1), (0, 10, 10, 11, 1)]),
    dict(id=60008, w=15, h=15, start=(7, 2), dir="U", floor="tile", raised="stone",
         terraces=[(2, 9, 5, 12, 1), (9, 9, 12, 12, 1), (3, 10, 4, 11, 2), (10, 10, 11, 11, 2)]),
    dict(id=60009, w=12, h=10, start=(5, 1), dir="U", floor="sand", raised="box", terraces=[(3, 4, 8, 6, 1)]),
    dict(id=60010, w=17, h=13, start=(8, 2), dir="U", floor="stone", raised="grass",
         terraces=[(0, 8, 16, 12, 1), (4, 9, 12, 11, 2), (7, 10, 9, 10, 3)]),
]


def tileset(name, tiles):
    return {"type": "tileset", "name": name, "tilewidth": 100, "tileheight": 250, "tilecount": len(tiles),
            "columns": 0, "margin": 0, "spacing": 0, "tiles": tiles}


def write_tilesets():
    atlas_path = RES / "Tiles" / "Stage.atlas.json"
    if not atlas_path.exists():
        raise SystemExit(f"{atlas_path} missing: build first, the bake writes it")
    sprites = json.loads(atlas_path.read_text())["sprites"]

    def tile(i, name, kind, high=None):
        x, y, w, h = sprites[name]["rect"]
        t = {"id": i, "type": kind, "image": "../../Tiles/Stage.png", "x": x, "y": y, "width": w, "height": h}
        if high is not None:
            t["properties"] = [{"name": "high", "type": "int", "value": high}]
        return t

    floors = [tile(g - 1, n, "FloorTile") for n, g in FLOOR_GID.items()]
    highs = []
    for kind in RAISED:
        for level in (1, 2, 3):
            highs.append(tile(high_gid(kind, level) - 1, f"{kind}_{level}", "HighTile", level))
    highs.append(tile(GAP_GID - 1, "gap", "HighTile", GAP_LEVEL))
    (MAP / "Tilesets" / "StageFloor.tsj").write_text(json.dumps(tileset("StageFloor", floors), indent=1) + "\n")
    (MAP / "Tilesets" / "StageHigh.tsj").write_text(json.dumps(tileset("StageHigh", highs), indent=1) + "\n")


def tmj(w, h, data, tileset_file):
    return {"type": "map", "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
            "width": w, "height": h, "tilewidth": 100, "tileheight": 100,
            "tilesets": [{"firstgid": 1, "source": f"../Tilesets/{tileset_file}"}],
            "layers": [{"type": "tilelayer", "id": 1, "name": "Layer", "x": 0, "y": 0, "width": w, "height": h,
                        "opacity": 1, "visible": True, "data": data}]}


def parse(rows):
    """Cells by (x, y) with y up, and the marks found."""
    h = len(rows)
    w = max(len(r) for r in rows)
    assert all(len(r) == w for r in rows), f"ragged map {rows}"
    floor, high = [0] * (w * h), [0] * (w * h)
    marks = {"targets": {}, "limits": [], "start": None, "bucket": None}
    for r, line in enumerate(rows):
        y = h - 1 - r
        for x, ch in enumerate(line):
            i = r * w + x
            level = 0
            if ch == "o":
                high[i] = -1
                continue
            if ch in "123":
                level = int(ch)
            elif ch == "#":
                level = 2  # two levels: a wall to the floor beside it, drawn one tile high
            elif ch.isupper():
                level = 1
            floor[i] = 1
            high[i] = level
            if ch == "@":
                marks["start"] = (x, y)
            elif ch == "$":
                marks["bucket"] = (x, y)
            elif ch == "!":
                marks["limits"].append((x, y))
            elif ch.isalpha() and ch != "o":
                marks["targets"][ord(ch.lower()) - ord("a")] = (x, y)
    for r, line in enumerate(rows):
        for x, ch in enumerate(line):
            for nr, nx in ((r + 1, x), (r - 1, x), (r, x + 1), (r, x - 1)):
                if ch == "#" and 0 <= nr < h and 0 <= nx < w:
                    # Beside a terrace a wall would be a step.
                    assert high[nr * w + nx] in (0, 2, -1), f"wall at ({x}, {h - 1 - r}) beside a terrace"
    return w, h, floor, high, marks


def layer_data(floor, high, floor_kind, raised_kind):
    fdata = [FLOOR_GID[floor_kind] if f else 0 for f in floor]
    hdata = []
    for lv in high:
        if lv == -1:
            hdata.append(GAP_GID)
        elif lv > 0:
            hdata.append(high_gid(raised_kind, lv))
        else:
            hdata.append(0)
    return fdata, hdata


def obj(name, pos, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["transform"] = {"position": [pos[0], pos[1], 0]}
    o["components"] = components
    if children:
        o["children"] = children
    return o


def object_piece(n, stage, marks, w, h):
    children = [{"name": "GrandSlamEdge", "children": [
        obj("FlagLeft", (0.5, h + 0.5), [{"type": "SpriteRenderer", "sprite": "Atlas/Stage/Targets#flag_goal",
                                          "sortingLayer": "Target", "sortingOrder": -1000 * h}]),
        obj("FlagRight", (w - 0.5, h + 0.5), [{"type": "SpriteRenderer", "sprite": "Atlas/Stage/Targets#flag_goal",
                                               "sortingLayer": "Target", "sortingOrder": -1000 * h}])]}]
    for k, (x, y) in enumerate(marks["limits"]):
        children.append(obj(f"Limit{k + 1}", (x + 0.5, y + 0.5), [
            {"type": "LimitBox"},
            {"type": "SpriteRenderer", "sprite": "Atlas/Stage/Targets#limit", "sortingLayer": "LimitBox"},
            {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True}]))
    for k, (x, y, cw, ch) in enumerate(stage.get("covers", [])):
        children.append(obj(f"Roof{k + 1}", (x, y), [
            {"type": "TouchCoverObject", "animationCurve": "easeOut"},
            {"type": "BoxCollider2D", "size": [cw - 0.2, ch - 0.2], "isTrigger": True}],
            [{"name": "Tiles", "components": [{"type": "SpriteRenderer", "color": [0.75, 0.45, 0.35, 1],
                                               "size": [cw, ch]}]}]))
    if stage.get("mover"):
        # A cart shuttles along the left side; its arrival at the far end swings the gate there.
        children.append(obj("Cart", (1.5, 3.5), [
            {"type": "TicMoveObject", "ID": 1, "startWaitingTics": 4, "waitingTics": 6, "isRepeat": True,
             "locationArr": [[1.5, 3.5, 0], [1.5, 8.5, 0]]},
            {"type": "Tweener.TweenPosition", "curve": "easeInOut"},
            {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": True},
            {"type": "SpriteRenderer", "sprite": "Atlas/Stage/Targets#box", "sortingLayer": "Target",
             "sortingOrder": -3000}]))
        children.append(obj("Gate", (1.5, 8.5), [
            {"type": "TouchTweenObject", "reactID": 1},
            {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True}],
            [{"name": "Bar", "components": [
                {"type": "SpriteRenderer", "color": [0.55, 0.4, 0.25, 1], "size": [1, 0.2], "sortingLayer": "Target",
                 "sortingOrder": -8000},
                {"type": "Tweener.TweenRotation", "fromRotation": [0, 0, 0], "toRotation": [0, 0, 90],
                 "duration": 0.5, "tweenType": "PingPong"}]}]))
    for k, (x, y) in enumerate(stage.get("windmills", [])):
        children.append(obj(f"Windmill{k + 1}", (x, y), [
            {"type": "TicTweenObject", "startWaitingTics": 1, "waitingTics": 2, "isRepeat": True},
            {"type": "SpriteRenderer", "sprite": "Atlas/Stage/Targets#flag", "sortingLayer": "Target",
             "sortingOrder": int(-1000 * (y - 0.5))},
            {"type": "Tweener.TweenRotation", "fromRotation": [0, 0, -10], "toRotation": [0, 0, 10],
             "duration": 0.2}]))
    for k, (x, y) in enumerate(stage.get("strays", [])):
        children.append(obj(f"StrayCat{k + 1}", (x, y), [
            {"type": "ObjectCat"}, {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True}],
            [{"name": "Body", "components": [
                {"type": "SpriteRenderer", "sprite": "Atlas/Stage/Cats#cat_black", "sortingLayer": "Target",
                 "sortingOrder": int(-1000 * (y - 0.5))},
                {"type": "Tweener.TweenPosition", "fromPosition": [0, 0, 0], "toPosition": [-3, 0, 0],
                 "duration": 1.2, "curve": "easeIn"}]}]))
    for k, (x, y) in enumerate(stage.get("dogs", [])):
        children.append({"prefab": "Map/ObjectsSector/Dog", "name": f"Dog{k + 1}",
                         "transform": {"position": [x, y, 0]}})
    piece = {"name": f"Object{n}", "components": [{"type": "ObjectSector"}], "children": children}
    (MAP / "ObjectsSector" / f"Object{n}.prefab.json").write_text(json.dumps(piece, indent=1) + "\n")


def walk_distance(w, h, high, limits, a, b):
    """Steps from a to b over the map as the train may walk it (no wall, gap or limit box)."""
    def level(x, y):
        lv = high[(h - 1 - y) * w + x]
        return GAP_LEVEL if lv == -1 else lv
    blocked = set(limits)
    seen = {a: 0}
    queue = [a]
    for at in queue:
        if at == b:
            return seen[at]
        x, y = at
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < w and 0 <= ny < h and (nx, ny) not in seen and (nx, ny) not in blocked:
                if abs(level(nx, ny) - level(x, y)) <= 1:
                    seen[(nx, ny)] = seen[at] + 1
                    queue.append((nx, ny))
    raise SystemExit(f"no way from {a} to {b}")


def area_times(sid, start, targets, w, h, high, limits):
    """Hold areas all count down at once: each gets the time to walk to it by the nearest-first
    way, with slack that shrinks as the story goes on, so late areas ask for a straight course."""
    slack = 2.6 - 0.05 * sid
    at, left, cum, times = start, list(range(len(targets))), 0, [0] * len(targets)
    while left:
        k = min(left, key=lambda i: walk_distance(w, h, high, limits, at, targets[i]))
        # Two tics more per area for the turns on the way.
        cum += walk_distance(w, h, high, limits, at, targets[k]) + 2
        times[k] = int(cum * 0.37 * slack + 4.5)
        at = targets[k]
        left.remove(k)
    # B would play a map animation on the meeting; these maps have none.
    return [(t, 0) for t in times]


def pt(p):
    return f"{p[0]}_{p[1]}"


def main():
    write_tilesets()
    stage_rows, floor_rows, high_rows, obj_rows, target_rows = [], [], [], [], []

    def map_row(mid, piece):
        return [mid, piece] + [0] * 29

    for st in STAGES:
        sid = st["id"]
        w, h, floor, high, marks = parse(st["map"])
        assert marks["start"], f"stage {sid}: no start"
        fdata, hdata = layer_data(floor, high, st["floor"], st["raised"])
        piece = 1000 + sid
        (MAP / "FloorMap" / f"Floor{piece}.tmj").write_text(json.dumps(tmj(w, h, fdata, "StageFloor.tsj")) + "\n")
        (MAP / "HighMap" / f"High{piece}.tmj").write_text(json.dumps(tmj(w, h, hdata, "StageHigh.tsj")) + "\n")
        object_piece(piece, st, marks, w, h)
        targets = [marks["targets"][k] for k in sorted(marks["targets"])]
        values = st.get("values", [(0, 0)] * len(targets))
        if st["kind"] == AREA:
            values = area_times(sid, marks["start"], targets, w, h, high, marks["limits"])
        assert len(values) == len(targets), f"stage {sid}: {len(targets)} targets, {len(values)} values"
        cells = []
        for (p, (a, b)) in zip(targets, values):
            cells += [pt(p), a, b]
        cells += ["0_0", 0, 0] * (30 - len(targets))
        target_rows.append([sid] + cells)
        mid = 100 + sid
        floor_rows.append(map_row(mid, piece))
        high_rows.append(map_row(mid, piece))
        obj_rows.append(map_row(mid, piece))
        bucket = marks["bucket"] or (0, 0)
        stage_rows.append([sid, st["dir"], pt(marks["start"]), mid, mid, mid, "0_0", f"{w}_{h}", st["kind"],
                           st["time"], sid, pt(bucket), st.get("goal", 0), 100 + sid])

    for rs in RANDOMS:
        sid = rs["id"]
        rows = random_map(rs["w"], rs["h"], rs["terraces"])
        w, h, floor, high, marks = parse(rows)
        fdata, hdata = layer_data(floor, high, rs["floor"], rs["raised"])
        piece = 2000 + sid - 60000
        (MAP / "FloorMap" / f"Floor{piece}.tmj").write_text(json.dumps(tmj(w, h, fdata, "StageFloor.tsj")) + "\n")
        (MAP / "HighMap" / f"High{piece}.tmj").write_text(json.dumps(tmj(w, h, hdata, "StageHigh.tsj")) + "\n")
        object_piece(piece, rs, marks, w, h)
        mid = 200 + sid - 60000
        floor_rows.append(map_row(mid, piece))
        high_rows.append(map_row(mid, piece))
        obj_rows.append(map_row(mid, piece))
        centre = (w // 2, h // 2)
        stage_rows.append([sid, rs["dir"], pt(rs["start"]), mid, mid, mid, "0_0", f"{w}_{h}", RANDOM, RANDOM_TIME, 0,
                           pt(centre), 0, 0])

    write_tables(stage_rows, floor_rows, high_rows, obj_rows, target_rows)


def read_rows(name):
    lines = (CSV / name).read_text().splitlines()
    return lines[0], lines[1:]


def write_tables(stage_rows, floor_rows, high_rows, obj_rows, target_rows):
    """Replaces the story and random rows; the tutorial rows and the map rows they use stay."""
    keep_stage_ids = {50001, 50002}

    def merge(name, new_rows, keep):
        header, lines = read_rows(name)
        kept = [l for l in lines if l and keep(int(l.split(",")[0]))]
        out = [header] + kept + [",".join(str(c) for c in r) for r in new_rows]
        for line in out:
            assert all(c != "" for c in line.split(",")), f"{name}: empty cell in {line}"
        (CSV / name).write_text("\n".join(out) + "\n")

    merge("DataStage.csv", stage_rows, lambda i: i in keep_stage_ids)
    # Map rows 1 to 4 are the tutorials' (and the tests' fixtures').
    merge("DataFloorMap.csv", floor_rows, lambda i: i <= 4)
    merge("DataHighMap.csv", high_rows, lambda i: i <= 4)
    merge("DataObjectMap.csv", obj_rows, lambda i: i <= 4)
    merge("DataTarget.csv", target_rows, lambda i: False)


if __name__ == "__main__":
    main()
