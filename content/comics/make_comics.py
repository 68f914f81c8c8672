#!/usr/bin/env python3
"""Writes the comic templates and the windows that show them:

    python3 content/comics/make_comics.py

- assets/Resources/4Cut/Cut<n>.prefab.json: comic n, one child per page, pages 1500 units apart;
  each page is a framed scene of emoji sprites (Atlas/UI/ComicPages) with a caption from the text table.
- assets/Resources/4Cut/Cover.prefab.json: the ribbon laid over a comic's first page.
- assets/Resources/4Cut/Anim/Cut.controller.json: "cutCount" n bounces the "Pop" of page n + 1.
- assets/Resources/UI/BtnCut.prefab.json and UI/Lobby/WinCut.prefab.json: the lobby's comic list.
- assets/Resources/Scenes/4Cut.scene.json: the viewer scene.

Comic n's title is text 1200 + 10 n and its captions the four texts after it (DataText.csv).
Edit the stories here, not the JSON.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
RES = ROOT / "assets" / "Resources"
ATLAS = "Atlas/UI/Comics"  # the list window: its card, covers and frame
PAGES = "Atlas/UI/ComicPages"  # the strips, loaded only while one is read
COMMON = "Atlas/UI/Icon/IconCommon"
PAGE_TERM = 1500
PAGE_Y = 80
INK = "#5a3a1a"

# Each page: background, actors (sprite, x, y, size), the actor that bounces when the page comes
# into view (sprite, x, y, size), caption.
COMICS = {
    1: [("bg_room", [("box", -150, -120, 360), ("cat", 220, -170, 260)], ("question", 230, 60, 130)),
        ("bg_room", [("sofa", -160, -150, 380)], ("cat_happy", 220, -170, 270)),
        ("bg_room", [("sofa", -220, -170, 300), ("box", 160, -170, 340)], ("cat_grin", 160, 10, 210)),
        ("bg_room", [("box", 0, -150, 420), ("zzz", 200, 180, 130)], ("cat_love", 0, 60, 250))],
    2: [("bg_kitchen", [("plate", -140, -190, 300), ("fish", -140, -140, 220)], ("cat_smirk", 230, -150, 250)),
        ("bg_kitchen", [("plate", -160, -190, 300), ("fish", -160, -140, 220), ("sparkle", 230, 150, 120)],
         ("cat_smirk", 120, -60, 230)),
        ("bg_kitchen", [("plate", -140, -190, 300), ("bone", -140, -150, 170)], ("question", 0, 220, 200)),
        ("bg_kitchen", [("bone", -250, -230, 150)], ("cat_grin", 60, -80, 330))],
    3: [("bg_room", [("granny", -170, -60, 330), ("yarn", 150, -230, 160)], ("cat", 230, -60, 200)),
        ("bg_room", [("yarn", -200, -220, 170), ("dash", -40, -220, 140)], ("cat_smirk", 200, -160, 250)),
        ("bg_room", [("yarn", -160, -120, 220), ("yarn", 170, -200, 200), ("yarn", 120, 120, 150)],
         ("cat_shock", 0, -60, 280)),
        ("bg_room", [("granny", -230, -60, 260), ("heart", -40, 200, 110), ("cat_kiss", 180, -100, 280)],
         ("scarf", 180, -250, 190))],
    4: [("bg_rain", [("rain", -160, 210, 240), ("umbrella", 200, 200, 180)], ("cat_cry", 0, -170, 300)),
        ("bg_rain", [("window", 0, 80, 420), ("drop", -60, 110, 90), ("drop", 70, 30, 80)],
         ("cat", 0, -250, 220)),
        ("bg_room", [("splash", -120, 200, 150), ("drop", -120, 40, 90), ("drop", 140, 100, 80)],
         ("cat_grin", 30, -170, 280)),
        ("bg_sky", [("rainbow", 0, 200, 380), ("sun", 280, 280, 140)], ("cat_joy", 0, -170, 300))],
    5: [("bg_night", [("moon", 250, 260, 170), ("bed", -80, -190, 380), ("zzz", 120, 40, 120)],
         ("cat", -80, -90, 180)),
        ("bg_night", [("moon", 250, 260, 170), ("clock", -250, 250, 140)], ("cat_smirk", 0, -130, 320)),
        ("bg_night", [("dash", -250, -150, 170), ("crash", 200, 40, 170), ("plant", 230, -210, 200)],
         ("cat_full", -40, -170, 270)),
        ("bg_morning", [("sun", 260, 260, 170), ("plant", -250, -230, 170), ("zzz", 150, 60, 130)],
         ("cat_kiss", 0, -150, 280))],
    6: [("bg_bath", [("bath", 0, -190, 420), ("splash", 200, 40, 130)], ("cat", -240, -130, 200)),
        ("bg_bath", [("bath", -200, -230, 260), ("dash", 60, -150, 150)], ("cat_shock", 230, -110, 280)),
        ("bg_bath", [("bath", 0, -190, 420), ("drop", -160, 60, 80), ("drop", 160, 90, 80)],
         ("cat_pout", 0, -20, 230)),
        ("bg_bath", [("sparkle", -230, 180, 130), ("sparkle", 230, 220, 110)], ("cat_love", 0, -110, 340))],
    7: [("bg_room", [("door", -230, -60, 300), ("cat", 230, -180, 220)], ("mouse", -100, -230, 150)),
        ("bg_room", [("mouse", -230, -240, 140), ("bang", 220, 140, 130)], ("cat_smirk", 160, -140, 280)),
        ("bg_room", [("mouse", -190, -220, 160), ("cat_happy", 210, -150, 260)], ("cheese", -40, -160, 140)),
        ("bg_room", [("cat_grin", 140, -150, 280), ("mouse", -160, -210, 170)], ("heart", 0, 160, 160))],
    8: [("bg_party", [("cake", -120, -180, 300), ("party", 230, 230, 150)], ("cat_happy", 220, -160, 240)),
        ("bg_party", [("gift", -230, -210, 200), ("gift", 0, -230, 170), ("gift", -120, -30, 150)],
         ("cat_grin", 220, -150, 250)),
        ("bg_party", [("gift", 240, -230, 150), ("box", -60, -180, 380)], ("cat_love", -60, -20, 220)),
        ("bg_party", [("cake", -130, -180, 300), ("paw", -130, -50, 110)], ("cat_joy", 210, -150, 260))],
    9: [("bg_garden", [("flag", -260, 200, 150)], ("cat", 0, -170, 240)),
        ("bg_garden", [("cat", -160, -170, 220), ("paw", 0, 200, 110)], ("cat_full", 160, -180, 230)),
        ("bg_garden", [("cat", -270, -170, 180), ("cat_full", -90, -170, 180), ("cat_black", 90, -170, 180)],
         ("cat_happy", 270, -160, 180)),
        ("bg_garden", [("cat", -300, -190, 150), ("cat_full", -150, -190, 150), ("cat_black", 0, -190, 150),
                       ("cat_happy", 150, -190, 150), ("flag", -260, 180, 140)], ("party", 190, 170, 220))],
}


def rect(pos=(0, 0), size=(100, 100), anchor=None):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = anchor
    return r


STRETCH = ([0, 0], [1, 1])


def image(name, sprite=None, pos=(0, 0), size=(100, 100), color=None, raycast=False, aspect=False, **extra):
    comp = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        comp["sprite"] = sprite
    if color:
        comp["color"] = color
    if aspect:
        comp["preserveAspect"] = True
    node = {"name": name, "rect": rect(pos, size, extra.get("anchor")), "components": [comp]}
    if "children" in extra:
        node["children"] = extra["children"]
    return node


def label(name, text_id, pos, size, font_size, color=INK, align="MiddleCenter"):
    return {"name": name, "rect": rect(pos, size),
            "components": [{"type": "Text", "text": "", "fontSize": font_size, "alignment": align,
                            "color": color, "wrap": True, "raycastTarget": False},
                           {"type": "LobbyLabel", "textID": text_id}]}


def plain_text(name, text, pos, size, font_size, color=INK):
    return {"name": name, "rect": rect(pos, size),
            "components": [{"type": "Text", "text": text, "fontSize": font_size, "alignment": "MiddleCenter",
                            "color": color, "raycastTarget": False}]}


def actor(name, sprite, x, y, s):
    return image(name, f"{PAGES}#{sprite}", (x, y), (s, s), aspect=True)


def page(n, k, layout):
    bg, actors, pop = layout
    scene = image("Scene", f"{PAGES}#{bg}", (0, 150), (860, 860),
                  children=[actor(f"{a[0]}{i}", *a) for i, a in enumerate(actors)] + [actor("Pop", *pop)])
    head = (label("Head", 1200 + 10 * n, (0, 640), (860, 90), 58) if k == 1
            else plain_text("Head", f"{k} / 4", (0, 640), (300, 80), 44, "#a07850"))
    caption = label("Caption", 1200 + 10 * n + k, (0, -470), (840, 260), 56)
    return image(f"Page{k}", f"{PAGES}#page", ((k - 1) * PAGE_TERM, PAGE_Y), (960, 1460),
                 children=[head, scene, caption])


def comic(n):
    return {"name": f"Cut{n}", "rect": rect((0, 0), (960, 1460)),
            "components": [{"type": "Animator", "controller": "4Cut/Anim/Cut"}],
            "children": [page(n, k, layout) for k, layout in enumerate(COMICS[n], start=1)]}


def cover():
    # Laid over the first page, so it leaves with it.
    return {"name": "Cover", "rect": rect((0, 0), (960, 1460)), "components": [],
            "children": [
                image("Ribbon", f"{COMMON}#ribbon", (0, PAGE_Y + 740), (560, 120),
                      children=[label("Label", 1201, (0, 4), (520, 100), 50, "#ffffff")]),
                actor("PawLeft", "paw", -400, PAGE_Y + 640, 110),
                actor("PawRight", "paw", 400, PAGE_Y + 640, 110)]}


def controller():
    pages = len(next(iter(COMICS.values())))
    clips = {}
    for k in range(1, pages + 1):
        clips[f"Page{k}"] = {"length": 0.5, "loop": False, "tracks": [
            {"path": f"Page{k}/Scene/Pop", "property": "scale",
             "keys": [[0, [0.4, 0.4, 1]], [0.2, [1.25, 1.25, 1]], [0.35, [0.92, 0.92, 1]], [0.5, [1, 1, 1]]]},
            {"path": f"Page{k}/Scene/Pop", "property": "rotation",
             "keys": [[0, -12], [0.2, 8], [0.35, -4], [0.5, 0]]}]}
    return {"parameters": [{"name": "cutCount", "type": "int", "default": 0}],
            "clips": clips,
            "states": [{"name": f"Page{k}", "clip": f"Page{k}"} for k in range(1, pages + 1)],
            "defaultState": "Page1",
            "transitions": [{"from": "any", "to": f"Page{k}",
                             "conditions": [{"parameter": "cutCount", "mode": "Equals", "value": k - 1}]}
                            for k in range(2, pages + 1)]}


def btn_cut():
    return {"name": "BtnCut", "rect": rect((0, 0), (280, 360)),
            "components": [{"type": "Image", "sprite": f"{ATLAS}#card", "raycastTarget": True},
                           {"type": "Button", "pressedColor": "#d0d0d0"},
                           {"type": "BtnCut"}],
            "children": [
                image("Thumb", f"{ATLAS}#cover1", (0, 45), (220, 220), aspect=True),
                {"name": "Title", "rect": rect((0, -125), (260, 90)),
                 "components": [{"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleCenter",
                                 "color": INK, "wrap": True, "raycastTarget": False}]},
                image("Cover", f"{ATLAS}#locked", (0, 0), (0, 0), anchor=STRETCH,
                      children=[actor("Lock", "lock", 0, 75, 110) | {"components": [
                                    {"type": "Image", "sprite": f"{COMMON}#lock", "raycastTarget": False,
                                     "preserveAspect": True}]},
                                label("Hint", 1204, (0, -30), (250, 100), 30, "#ffffff")])]}


def win_cut():
    shade = image("Shade", None, (0, 0), (0, 0), color=[0.12, 0.08, 0.05, 0.62], raycast=True, anchor=STRETCH)
    window = image("Window", f"{ATLAS}#list", (0, -20), (980, 1480), raycast=True)
    title = image("Title", f"{COMMON}#ribbon", (0, 700), (560, 130),
                  children=[label("Label", 1200, (0, 4), (500, 100), 56, "#ffffff")])
    close = {"name": "BtnClose", "rect": rect((450, 650), (130, 130)),
             "components": [{"type": "Image", "sprite": f"{COMMON}#ring", "preserveAspect": True,
                             "raycastTarget": True},
                            {"type": "Button", "pressedColor": "#d0d0d0"}],
             "children": [image("X", f"{COMMON}#close", (0, 0), (76, 76), aspect=True)]}
    grid = {"name": "Grid", "rect": rect((0, -60), (888, 1128)),
            "components": [{"type": "GridLayoutGroup", "cellSize": [280, 360], "spacing": [24, 24],
                            "constraint": "FixedColumnCount", "constraintCount": 3,
                            "childAlignment": "UpperCenter"}]}
    view = {"name": "scrollView", "rect": rect((0, -2000), (0, 0), STRETCH),
            "components": [{"type": "Tweener.TweenUIPosition", "fromPosition": [0, -2000], "toPosition": [0, 0],
                            "duration": 0.35, "curve": "easeOut"}],
            "children": [shade, window, title, close, grid]}
    return {"name": "WinCut", "rect": rect((0, 0), (0, 0), STRETCH), "components": [{"type": "WinCut"}],
            "children": [view]}


def scene():
    close = {"name": "BtnClose", "rect": rect((-90, -90), (130, 130), ([1, 1], [1, 1])),
             "components": [{"type": "Image", "sprite": f"{COMMON}#ring", "preserveAspect": True,
                             "raycastTarget": True},
                            {"type": "Button", "pressedColor": "#d0d0d0"}],
             "children": [image("X", f"{COMMON}#close", (0, 0), (76, 76), aspect=True)]}
    nxt = {"name": "BtnNext", "rect": rect((0, 110), (440, 150), ([0.5, 0], [0.5, 0])),
           "components": [{"type": "Image", "sprite": f"{COMMON}#button_orange", "raycastTarget": True},
                          {"type": "Button", "pressedColor": "#d0d0d0"}],
           "children": [label("Label", 1202, (0, 0), (400, 120), 54, "#ffffff")]}
    manager = {"name": "FourCutManager", "rect": rect((0, 0), (0, 0), STRETCH),
               "components": [{"type": "FourCutManager", "NextBtn": "CutCanvas/FourCutManager/BtnNext"}],
               "children": [close, nxt]}
    bg = image("Bg", None, (0, 0), (0, 0), color="#6b4a34", raycast=True, anchor=STRETCH)
    canvas = {"name": "CutCanvas", "rect": rect((0, 0), (0, 0), STRETCH),
              "components": [{"type": "Canvas", "referenceResolution": [1080, 1920], "sortOrder": 10},
                             {"type": "EventSystem"}],
              "children": [bg, manager,
                           {"name": "FadeScenema", "prefab": "UI/Fade/FadeScenema"},
                           {"name": "FadeCatFoot", "prefab": "UI/Fade/FadeCatFoot"}]}
    return {"roots": [canvas]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    for n in COMICS:
        write(RES / "4Cut" / f"Cut{n}.prefab.json", comic(n))
    write(RES / "4Cut" / "Cover.prefab.json", cover())
    write(RES / "4Cut" / "Anim" / "Cut.controller.json", controller())
    write(RES / "UI" / "BtnCut.prefab.json", btn_cut())
    write(RES / "UI" / "Lobby" / "WinCut.prefab.json", win_cut())
    write(RES / "Scenes" / "4Cut.scene.json", scene())


if __name__ == "__main__":
    main()
