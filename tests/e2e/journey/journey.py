#!/usr/bin/env python3
"""A new player's first week, one runner invocation per step on one data folder.

Each step plays its own script, then checks the run's report and the save it left. Between play
days the save's dates are moved back, as if the player had last played that long ago.

  journey.py --purrade build/purrade --work DIR [--window] [--shots DIR]

--window plays every step in a window (set SDL_VIDEODRIVER=offscreen without a display) and keeps
a screenshot of each step's last frame in --shots.
"""
import argparse
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FORMAT = "%Y-%m-%d %H:%M:%S"
DATE_FIELDS = ("savedTime", "lastAccessDate", "firstAccessDate", "lastSpeacialProd", "lastFntProd",
               "lastItemProd", "lastCatJellyProd", "lastCatnipProd", "lastBellProd")


class JourneyError(Exception):
    pass


def expect(ok, what):
    if not ok:
        raise JourneyError(what)


class Journey:
    def __init__(self, args):
        self.args = args
        self.data = os.path.join(args.work, "data")
        self.save_path = os.path.join(self.data, "Resources", "GameData", "UserData.json")
        self.step_no = 0
        self.prev = None  # the save before the current step

    def save(self):
        with open(self.save_path, encoding="utf-8") as f:
            return json.load(f)

    def write_save(self, record):
        with open(self.save_path, "w", encoding="utf-8") as f:
            json.dump(record, f)

    def days_pass(self, days):
        """The player comes back `days` later: every stored date moves that far into the past."""
        record = self.save()
        for field in DATE_FIELDS:
            stamp = datetime.datetime.strptime(record[field], FORMAT)
            record[field] = (stamp - datetime.timedelta(days=days)).strftime(FORMAT)
        self.write_save(record)

    def run(self, name, script, frames, scene=None, autoplay=False, allowed_errors=()):
        self.step_no += 1
        self.prev = self.save() if os.path.exists(self.save_path) else None
        label = "%02d-%s" % (self.step_no, name)
        report = os.path.join(self.args.work, label + ".json")
        if os.path.exists(report):
            os.remove(report)
        cmd = [self.args.purrade, "--data-dir", self.data, "--script", os.path.join(HERE, script),
               "--report", report, "--frames", str(frames), "--seed", "7", "--lang", self.args.lang]
        if scene:
            cmd += ["--scene", scene]
        if autoplay:
            cmd.append("--autoplay")
        if self.args.window:
            # A recorded window run steps fixed frames, so the scripts' frame numbers mean the same.
            cmd += ["--record", os.path.join(self.args.work, label + ".record.json"),
                    "--screenshot", os.path.join(self.args.shots, label + ".png")]
        else:
            cmd.append("--headless")
        # With a window the log goes to the data folder's file, not to the terminal.
        log = os.path.join(self.data, "purrade.log")
        log_start = os.path.getsize(log) if os.path.exists(log) else 0
        started = time.monotonic()
        proc = subprocess.run(cmd, capture_output=True, text=True)
        print("step %s: %.1f s" % (label, time.monotonic() - started), flush=True)
        self.out = proc.stdout + proc.stderr
        if self.args.window and os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as f:
                f.seek(log_start if os.path.getsize(log) >= log_start else 0)
                self.out += f.read()
        expect(proc.returncode == 0, "%s: exit code %d\n%s" % (label, proc.returncode, self.out[-4000:]))
        with open(report, encoding="utf-8") as f:
            self.report = json.load(f)
        # Every error line must be one this step is known to cause.
        errors = [l for l in self.out.splitlines() if l.startswith("Scripted tap") or "rror" in l]
        unexpected = [l for l in errors if not any(a in l for a in allowed_errors)]
        expect(self.report["errors"] == len(allowed_errors) and not unexpected,
               "%s: %d error line(s), expected %d: %s\n%s" %
               (label, self.report["errors"], len(allowed_errors), unexpected, self.out[-4000:]))
        self.label = label
        return self.save()

    def report_is(self, **fields):
        for key, value in fields.items():
            expect(self.report.get(key) == value,
                   "%s: report %s is %r, expected %r\n%s" % (self.label, key, self.report.get(key), value,
                                                           json.dumps(self.report)))

    def logged(self, pattern):
        expect(re.search(pattern, self.out, re.M), "%s: no log line matches %r" % (self.label, pattern))

    def shop_lists(self):
        """The panel shop's list per part, as the lobby built its panels (the last build wins)."""
        lists = {}
        for part, listID in re.findall(r"^NewShop part (\d) list (\d+)", self.out, re.M):
            lists[int(part)] = int(listID)
        return lists


def owned_cats(record):
    return [c for c in record["catIDs"][1:] if c]


def stage(j, n, script):
    """Story stage n from the stage window, the notices before it confirmed, home after its clear."""
    with open(os.path.join(HERE, script), encoding="utf-8") as f:
        last = max(e["frame"] for e in json.load(f))
    s = j.run("stage-%d" % n, script, last + 300, scene="Lobby", autoplay=True)
    j.report_is(scene="Lobby")
    expect(s["clearStage"] == n, "stage %d: clear %s" % (n, s["clearStage"]))
    return s


def play(j):
    # Day 1. Logo, title, the first lesson (the bot plays it), its button to the gacha, the free
    # draw, home to the lobby and the new cat's notice.
    s = j.run("first-gacha", "../first-gacha.json", 3300, autoplay=True)
    j.report_is(scene="Lobby", lobbyState="LobbyMode", noticesShown=1)
    expect(s["gachaCount"] == 1 and len(owned_cats(s)) == 1 and s["catnip"] == 0,
           "the free draw: %s draws, cats %s, catnip %s" % (s["gachaCount"], owned_cats(s), s["catnip"]))
    expect(s["gameLevel"] == 1 and s["listSeenTutorial"][0], "after the first lesson: %s" % s["gameLevel"])
    first_cat = owned_cats(s)[0]
    j.report_is(catsOnStones=[first_cat])

    # The play button starts the second lesson; home again, the play button stays as it was.
    s = j.run("second-tutorial", "02-second-tutorial.json", 3150, scene="Lobby", autoplay=True)
    j.report_is(scene="Lobby", lobbyState="LobbyMode")
    expect(s["gameLevel"] == 2 and s["UILevel"] == 0 and s["stageLimit"] == 1,
           "after the second lesson: game level %s, UI level %s, random stages %s" %
           (s["gameLevel"], s["UILevel"], s["stageLimit"]))

    # The lessons done, the play button plays story stage 1, whose clear gives the first UI level.
    s = j.run("stage-1", "03-stage-1.json", 2400, scene="Lobby", autoplay=True)
    j.report_is(scene="InGame", stage=1, state="GameClear")
    expect(s["clearStage"] == 1 and s["UILevel"] == 1 and s["isUILevelUp"] and
           s["catnip"] == j.prev["catnip"] + 30,
           "stage 1: clear %s, UI level %s, catnip %s" % (s["clearStage"], s["UILevel"], s["catnip"]))

    # The level's notice, then story stage 2 from the stage window, with the drawn cat picked into
    # the line-up and the three-cat boost (30 catnip); its comic is read on the way home.
    s = j.run("stage-2-line-up-boost-comic", "04-stage-2-boost.json", 2210, scene="Lobby", autoplay=True)
    j.report_is(scene="Lobby")
    expect(s["catLineIDList"] == [first_cat] and not s["isUILevelUp"],
           "stage 2: line-up %s, level-up pending %s" % (s["catLineIDList"], s["isUILevelUp"]))
    j.logged(r"^ThreeCat$")
    j.logged(r"^maxPage  :  \d+$")
    expect(s["clearStage"] == 2 and s["catnip"] == j.prev["catnip"] - 30 + 40 and s["wonCutNums"] == [3],
           "stage 2: clear %s, catnip %s, comics %s" % (s["clearStage"], s["catnip"], s["wonCutNums"]))
    day1_games = s["todayGameCount"]
    expect(day1_games == 4, "four runs on day 1, the save counts %d" % day1_games)

    # Day 2: today's counters start again; stages 3 to 8 raise the UI level to the panel shop.
    j.days_pass(1)
    for n in range(3, 9):
        s = stage(j, n, "%02d-stage-%d.json" % (n + 2, n))
        if n == 3:
            expect(s["todayGameCount"] == 1 and s["gameCount"] == j.prev["gameCount"] + 1,
                   "a day later: today's games %s of %s" % (s["todayGameCount"], s["gameCount"]))
    expect(s["UILevel"] == 5 and s["sectors"] == [1, 2], "after stage 8: UI level %s, rooms %s" %
           (s["UILevel"], s["sectors"]))

    # A bed bought for the first slot, placed there, then upgraded where it stands. The upgrade
    # looks the piece up in the inventory first, which logs a miss.
    catnip = s["catnip"]
    s = j.run("furniture", "11-furniture.json", 520, scene="Lobby", allowed_errors=("Can't Find FntInfo In Inven",))
    placed = [f for f in s["fieldFntInfos"] if f["mapNum"] == 1 and f["sectorNum"] == 1]
    expect(len(placed) == 1 and placed[0]["id"] == 1 and placed[0]["grade"] == 2,
           "the bed in slot 1 of map 1: %s" % s["fieldFntInfos"])
    expect(s["catnip"] == catnip - 100 - 150, "bed and upgrade: catnip %d -> %d" % (catnip, s["catnip"]))

    # An item bought in the item shop and dropped into the house from the inventory.
    s = j.run("item", "12-item.json", 700, scene="Lobby")
    j.logged(r"^Item 1 placed at ")
    expect(s["invenItemInfos"] == [{"id": 1, "count": 2}] and s["catnip"] == j.prev["catnip"] - 60,
           "three fish bought, one dropped: %s, catnip %s" % (s["invenItemInfos"], s["catnip"]))

    # A paid draw in the gacha, home to the lobby, the new cat's notice.
    s = j.run("paid-gacha", "13-paid-gacha.json", 760, scene="CatGacha")
    j.report_is(scene="Lobby", lobbyState="LobbyMode", noticesShown=1)
    new = [c for c in owned_cats(s) if c not in owned_cats(j.prev)]
    expect(s["gachaCount"] == 2 and len(new) == 1 and s["catnip"] == j.prev["catnip"] - 100,
           "the paid draw: %s draws, new cats %s, catnip %s" % (s["gachaCount"], new, s["catnip"]))
    expect(sorted(j.report["catsOnStones"]) == sorted(owned_cats(s)), "stones %s, cats %s" %
           (j.report["catsOnStones"], owned_cats(s)))

    # The random mode from the stage window's endless button.
    s = j.run("endless", "14-endless.json", 2400, scene="Lobby", autoplay=True)
    j.report_is(scene="InGame")
    expect(60000 <= j.report["stage"] < 60000 + max(1, s["stageLimit"]), "random stage %s" % j.report["stage"])
    expect(j.report["state"] in ("GameClear", "GameOver") or j.report["targetsMet"] > 0,
           "the endless run: %s" % json.dumps(j.report))
    expect(s["gameCount"] == j.prev["gameCount"] + 1, "games %s" % s["gameCount"])
    lists_before = j.shop_lists()

    # Day 3: the daily reset, and the cat jelly the player had spent is back at its top.
    record = j.save()
    record["catJelly"] = 3
    j.write_save(record)
    j.days_pass(1)
    s = j.run("next-day-jelly", "15-jelly.json", 200, scene="Lobby")
    j.report_is(scene="Lobby")
    expect(s["catJelly"] == 10, "cat jelly after a day away: %s" % s["catJelly"])
    expect(j.prev["todayGameCount"] > 0 and s["todayGameCount"] == 0 and s["todayHighScore"] == 0,
           "the daily reset: today's games %s -> %s, best %s" %
           (j.prev["todayGameCount"], s["todayGameCount"], s["todayHighScore"]))

    # Day 4: stages 9 to 12 unlock the comic list; a comic won in stage 2 is read from it, and
    # closing it leaves the lobby as it was.
    j.days_pass(1)
    for n in range(9, 13):
        stage(j, n, "%02d-stage-%d.json" % (n + 8, n))
    expect(j.save()["UILevel"] == 7, "after stage 12: UI level %s" % j.save()["UILevel"])
    s = j.run("comic-list", "21-comic-list.json", 640, scene="Lobby")
    j.report_is(scene="Lobby", lobbyState="LobbyMode")
    j.logged(r"^3$")
    j.logged(r"^maxPage  :  \d+$")
    lists_before = j.shop_lists()

    # Day 7: every part of the panel shop has moved to its next list. A part changes two days
    # after its own hour of the day, so three days are past every part's change whatever the hour.
    shop_before = j.save()["ShopPartNum"]
    j.days_pass(3)
    s = j.run("panel-shop-next-list", "22-panel-shop.json", 300, scene="Lobby")
    lists_after = j.shop_lists()
    expect(len(lists_after) == 6 and all(lists_after[p] != lists_before.get(p) for p in range(6)),
           "panel shop lists %s, before %s" % (lists_after, lists_before))
    expect(all(a != b for a, b in zip(s["ShopPartNum"], shop_before)),
           "shop parts %s, before %s" % (s["ShopPartNum"], shop_before))
    expect(s["ShopProdIsBuy"] == [] or not any(s["ShopProdIsBuy"]), "offers sold: %s" % s["ShopProdIsBuy"])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--purrade", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--window", action="store_true")
    p.add_argument("--shots")
    p.add_argument("--lang", default="en")
    args = p.parse_args()
    if args.window and not args.shots:
        args.shots = os.path.join(args.work, "shots")
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    started = time.monotonic()
    try:
        play(Journey(args))
    except JourneyError as e:
        print("journey: %s" % e, file=sys.stderr)
        return 1
    print("journey: done in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
