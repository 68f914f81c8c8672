#!/usr/bin/env python3
"""Writes the generated base tables under content/csv: the cats (DataCat), their rewards and the
stage rewards (DataReward), the conditions (DataCondition) and the costs (Datacost).

    python3 content/make_base_tables.py

The rows follow a fixed seed, so a re-run gives the same files; edit the numbers here, not the
CSV. Cells can never hold a comma (the table format has no quoting).
"""
import pathlib
import random

CSV = pathlib.Path(__file__).resolve().parent / "csv"

CAT_COUNT = 99
GUIDE_ID = 10000
ARCHIVE_OFFSET = 90000
CAT_REWARD_OFFSET = 800
CAT_FACES = 19      # cat_01 .. cat_19 in the cat icon atlas; cat_00 is the guide
FURNITURE_TYPES = 7  # bed, sofa, chair, plant, tv, clock, basket
FLAVOURS = 8        # also the gacha pictures CUT_001 .. CUT_008
MAX_STAGE = 20

# Archive cats: unlocked by an achievement instead of the gacha. Kind: 1 best score, 2 grand
# slams, 3 hits on raised tiles, 4 falls, 5 edge hits, 6 cat hits, 7 games played, 8 adverts.
ARCHIVE = {
    10: (1, 30), 20: (2, 3), 30: (3, 10), 40: (4, 10), 50: (5, 10),
    60: (6, 10), 70: (7, 50), 80: (8, 5), 90: (1, 60), 99: (2, 10),
}
# ConditionType of an archive kind: BestScore 6 ... ADCount 13.
ARCHIVE_CONDITION_BASE = 5


def write(name, header, rows):
    lines = [",".join(header)] + [",".join(str(c) for c in row) for row in rows]
    for line in lines:
        assert all(cell != "" for cell in line.split(",")), f"{name}: empty cell in {line}"
    (CSV / name).write_text("\n".join(lines) + "\n", encoding="utf-8")


def cat_name(n):
    # The lobby template of collectable cat n sits in slot n, named Navi<n + 1>.
    return f"Navi{n + 1}"


def cat_rows(rng):
    rows = [[GUIDE_ID, "Navi", "cat_00", 0, 100, 0, 0, 2, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 10]]
    for n in range(1, CAT_COUNT + 1):
        liked = rng.sample(range(1, FLAVOURS + 1), 3)
        disliked = rng.sample([f for f in range(1, FLAVOURS + 1) if f not in liked], 2)
        third = liked[2] if rng.random() < 0.4 else 0  # most cats like two flavours
        second_dislike = disliked[1] if rng.random() < 0.5 else 0
        rows.append([
            n, cat_name(n), f"cat_{(n - 1) % CAT_FACES + 1:02d}",
            1,                                   # Type, not read
            rng.choice([10, 15, 20, 25, 30]),    # BaseHeart
            rng.randint(1, FURNITURE_TYPES),     # LikeFntType
            rng.choice([30, 40, 50, 60, 70]),    # LikeFntValue
            rng.choice([1, 2, 2, 2, 3]),         # LikeActValue: size class
            liked[0], rng.randint(20, 40),
            liked[1], rng.randint(10, 30),
            third, rng.randint(5, 20) if third else 0,
            disliked[0], rng.randint(10, 30),
            second_dislike, rng.randint(5, 20) if second_dislike else 0,
            rng.randint(5, 15),                  # DefaultFlavorValue
        ])
    for n in range(1, CAT_COUNT + 1):
        kind, value = ARCHIVE.get(n, (0, 0))
        icon = "cat_box_00" if kind else f"cat_{(n - 1) % CAT_FACES + 1:02d}"
        rows.append([ARCHIVE_OFFSET + n, cat_name(n), icon, 0, 0, kind, value, 2] + [0] * 11)
    return rows


# The currency shop: every currency is sold for the other two (content/README.md gives the
# reasoning). Rewards end their chain with -1 so nothing follows a purchase.
SHOP_COSTS = [
    [41, "Jelly 5", "Catnip", 2, 50],
    [42, "Jelly 10", "Bell", 3, 12],
    [43, "Catnip 100", "Bell", 3, 12],
    [44, "Catnip 350", "Bell", 3, 40],
    [45, "Bells 10", "Catnip", 2, 100],
    [46, "Bells 30", "Catnip", 2, 270],
    [51, "Fish x3", "Catnip", 2, 60],
    [52, "Yarn x2", "Bell", 3, 5],
    [53, "Mouse x5", "Catnip", 2, 150],
]
SHOP_REWARDS = [
    [601, "Jelly 5", "CatJelly", 1, 5, -1],
    [602, "Jelly 10", "CatJelly", 1, 10, -1],
    [603, "Catnip 100", "Catnip", 2, 100, -1],
    [604, "Catnip 350", "Catnip", 2, 350, -1],
    [605, "Bells 10", "Bell", 3, 10, -1],
    [606, "Bells 30", "Bell", 3, 30, -1],
]
# Item rewards: kind 9, the item's DataItem ID, then how many of it.
ITEM_REWARDS = [
    [701, "Fish x3", "Fish", 9, 1, 3],
    [702, "Yarn x2", "Yarn", 9, 2, 2],
    [703, "Mouse x5", "Mouse", 9, 3, 5],
]


def reward_rows():
    rows = []
    for s in range(1, MAX_STAGE + 1):
        # Every fifth stage pays bells; a chain end of 0 returns to the lobby.
        if s % 5 == 0:
            rows.append([100 + s, f"Stage {s} clear", "Bell", 3, 10 * s, 0])
        else:
            rows.append([100 + s, f"Stage {s} clear", "Catnip", 2, 20 + 10 * s, 0])
    for n in range(1, CAT_COUNT + 1):
        rows.append([CAT_REWARD_OFFSET + n, f"Cat {n}", "RegisterCat", 8, n, -1])
    rows.append([9001, "Furniture sale", "Bell", 3, 50, -1])
    rows += SHOP_REWARDS
    rows += ITEM_REWARDS
    return rows


def condition_rows():
    rows = [[s, f"Clear stage {s}", 1, s, 100 + s] for s in range(1, MAX_STAGE + 1)]
    for i, (n, (kind, value)) in enumerate(sorted(ARCHIVE.items())):
        rows.append([1001 + i, f"Archive cat {n}", ARCHIVE_CONDITION_BASE + kind, value, CAT_REWARD_OFFSET + n])
    # Every cat met in the lobby for the first time is announced once (AppearCat, value = cat number).
    for n in range(1, 100):
        rows.append([2000 + n, f"New cat {n}", 2, n, CAT_REWARD_OFFSET + n])
    return rows


def cost_rows():
    return [
        [10, "Play", "CatJelly", 1, 1],
        [20, "Gacha draw", "Catnip", 2, 100],
        [30, "Bell pack", "Catnip", 2, 50],
    ] + SHOP_COSTS


def boost_cost_rows():
    # Row 7 prices each boost of the stage window (three more cats, 15 s more, speed): about a
    # third of an early clear, so a boost is a treat, not a toll on every run.
    return [[7, "Stage boost", "Catnip", 2, 30]]


def main():
    rng = random.Random(20260101)
    write("DataCat.csv",
          ["ID_int", "Name_str", "IconName_str", "Type_int", "BaseHeart_int", "LikeFntType_int",
           "LikeFntValue_int", "LikeActValue_int", "LikeFlavorID1_int", "LikeFlavorValue1_int",
           "LikeFlavorID2_int", "LikeFlavorValue2_int", "LikeFlavorID3_int", "LikeFlavorValue3_int",
           "DisLikeFlavorID1_int", "DisLikeFlavorValue1_int", "DisLikeFlavorID2_int",
           "DisLikeFlavorValue2_int", "DefaultFlavorValue_int"],
          cat_rows(rng))
    write("DataReward.csv",
          ["ID_int", "Name_str", "IconName_str", "RewardType_int", "Value1_int", "Value2_int"],
          reward_rows())
    write("DataCondition.csv", ["ID_int", "Name_str", "ConditionType_int", "Value_int", "RewardID_int"],
          condition_rows())
    write("Datacost.csv", ["ID_int", "Name_str", "IconName_str", "CostType_int", "Value_int"], boost_cost_rows() + cost_rows())


if __name__ == "__main__":
    main()
