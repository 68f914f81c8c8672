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


# What a story clear unlocks beyond its currency, chained behind the stage's reward row: the UI
# level that opens the next screen (content/README.md has the plan), and a new cat now and then.
STAGE_UI_LEVEL = {1: 1, 2: 2, 4: 3, 6: 4, 8: 5, 10: 6, 12: 7}
STAGE_NEW_CAT = {3: 2, 7: 3, 11: 4, 15: 5, 20: 6}
# Rooms of the house (lobby maps 2 to 5), each one more furniture slot and more stones.
STAGE_NEW_MAP = {5: 2, 9: 3, 13: 4, 17: 5}
STAGE_REWARD_BASE = 1350  # the stages' own reward rows, 1350-1449



def stage_reward_rows():
    """The clear rewards of the story stages, each a chain: currency, then what it unlocks."""
    extra = {s: [] for s in range(1, MAX_STAGE + 1)}
    for s, level in STAGE_UI_LEVEL.items():
        extra[s].append(("UI level", "UILevel", 10, level))
    for s, cat in STAGE_NEW_CAT.items():
        extra[s].append((f"Cat {cat} joins", "RegisterCat", 8, cat))
    for s, room in STAGE_NEW_MAP.items():
        extra[s].append((f"Room {room} opens", "ExpendArea", 6, room))
    rows, next_id = [], STAGE_REWARD_BASE
    for s in range(1, MAX_STAGE + 1):
        chain = []
        for name, icon, kind, value in extra[s]:
            chain.append([next_id, f"Stage {s} {name}", icon, kind, value])
            next_id += 1
        assert next_id < 1450, "stage reward rows past their block"
        # Every fifth stage pays bells; a chain end of 0 returns to the lobby.
        first = chain[0][0] if chain else 0
        if s % 5 == 0:
            rows.append([100 + s, f"Stage {s} clear", "Bell", 3, 10 * s, first])
        else:
            rows.append([100 + s, f"Stage {s} clear", "Catnip", 2, 20 + 10 * s, first])
        for i, row in enumerate(chain):
            rows.append(row + [chain[i + 1][0] if i + 1 < len(chain) else 0])
    return rows


def reward_rows():
    rows = stage_reward_rows()
    for n in range(1, CAT_COUNT + 1):
        rows.append([CAT_REWARD_OFFSET + n, f"Cat {n}", "RegisterCat", 8, n, -1])
    rows += SHOP_REWARDS
    rows += ITEM_REWARDS
    return rows


# Comics 3 to 9 are won by clearing every other story stage from stage 2 on; comics 1 and 2 are
# readable from the start. The comic row ends the chain with 0, so after it the player is back
# in the lobby with the comic button on the success window.
COMIC_STAGES = {2: 3, 4: 4, 6: 5, 8: 6, 10: 7, 12: 8, 14: 9}
COMIC_REWARD_OFFSET = 1200


def comic_rewards(rows):
    by_id = {row[0]: row for row in rows}
    for stage, comic in COMIC_STAGES.items():
        clear = by_id[100 + stage]
        rows.append([COMIC_REWARD_OFFSET + comic, f"Comic {comic}", "CutComic", 7, comic, clear[5]])
        clear[5] = COMIC_REWARD_OFFSET + comic
    # Selling furniture happens in the lobby: its chain must end in the lobby (0), not send the
    # next comic on to a stage (-1).
    by_id[9001][5] = 0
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


# Furniture prices (content/README.md, "Furniture"): cost IDs 1050 + ID to buy, 1060 + ID to reach
# grade 2 and 1070 + ID to reach grade 3. Early pieces cost catnip; grade 3 mostly costs bells, and
# a few steps cost cat jelly, so every currency buys something in the house. DataFurniture.csv
# names these rows.
FURNITURE_PRICES = {
    # id: (name, buy, to grade 2, to grade 3), each a (currency, amount)
    1: ("Bed", ("Catnip", 100), ("Catnip", 150), ("Bell", 15)),
    2: ("Sofa", ("Catnip", 220), ("CatJelly", 6), ("Bell", 25)),
    3: ("Chair", ("Catnip", 150), ("Catnip", 200), ("Bell", 20)),
    4: ("Plant", ("CatJelly", 8), ("Catnip", 180), ("CatJelly", 10)),
    5: ("Tv", ("Bell", 30), ("Catnip", 300), ("Bell", 40)),
    6: ("Clock", ("Catnip", 300), ("CatJelly", 8), ("Bell", 35)),
    7: ("Basket", ("Catnip", 120), ("Bell", 10), ("CatJelly", 10)),
}
FURNITURE_BUY, FURNITURE_UP2, FURNITURE_UP3 = 1050, 1060, 1070
CURRENCY = {"CatJelly": 1, "Catnip": 2, "Bell": 3}
# Selling any piece pays reward 9001. It stays below what the cheapest piece costs in any
# currency, so buying and selling never gains anything.
FURNITURE_SALE_BELLS = 5


def furniture_costs():
    rows = []
    for fid, (name, *steps) in sorted(FURNITURE_PRICES.items()):
        for base, label, (currency, value) in zip(
                (FURNITURE_BUY, FURNITURE_UP2, FURNITURE_UP3), ("buy", "grade 2", "grade 3"), steps):
            # A cat jelly price above the jar's ten could never be paid.
            assert currency != "CatJelly" or value <= 10, f"{name} {label}: {value} jelly"
            rows.append([base + fid, f"{name} {label}", currency, CURRENCY[currency], value])
    return rows


def furniture_rewards():
    return [[9001, "Furniture sale", "Bell", 3, FURNITURE_SALE_BELLS, -1]]


# The bed comes with the furniture menu; the others are shown (FurnitureShow, reward 1050 + ID)
# after a story stage's clear, so the shop opens piece by piece.
FURNITURE_UNLOCK_STAGE = {3: 3, 4: 5, 7: 7, 2: 9, 5: 11, 6: 13}  # furniture ID: stage


def furniture_unlocks(rewards):
    """Appends each piece's FurnitureShow reward to the end of its stage's reward chain."""
    by_id = {row[0]: row for row in rewards}
    for fid, stage in sorted(FURNITURE_UNLOCK_STAGE.items()):
        end = by_id[100 + stage]
        while end[5] > 0:
            end = by_id[end[5]]
        shown = [1050 + fid, f"{FURNITURE_PRICES[fid][0]} shown", "FurnitureShow", 4, fid, end[5]]
        end[5] = shown[0]
        rewards.append(shown)
        by_id[shown[0]] = shown
    return rewards


# The panel shop's offers, one row each of cost and reward under the same ID (1100-1149): what
# they give and what they cost (content/README.md gives the reasoning). DataShopProduct and
# DataShopList name these IDs.
PANEL_SHOP = [
    # Bell deals: bells for catnip at 8.8 to 9 catnip a bell.
    (1100, "Bells 5", "Bell", 3, 5, 0, "Catnip", 2, 45),
    (1101, "Bells 15", "Bell", 3, 15, 0, "Catnip", 2, 135),
    (1102, "Bells 25", "Bell", 3, 25, 0, "Catnip", 2, 220),
    (1103, "Bells 8", "Bell", 3, 8, 0, "Catnip", 2, 72),
    (1104, "Bells 20", "Bell", 3, 20, 0, "Catnip", 2, 178),
    (1105, "Bells 40", "Bell", 3, 40, 0, "Catnip", 2, 352),
    # Catnip deals: catnip for bells at 9 catnip a bell.
    (1110, "Catnip 90", "Catnip", 2, 90, 0, "Bell", 3, 10),
    (1111, "Catnip 180", "Catnip", 2, 180, 0, "Bell", 3, 20),
    (1112, "Catnip 450", "Catnip", 2, 450, 0, "Bell", 3, 50),
    (1113, "Catnip 45", "Catnip", 2, 45, 0, "Bell", 3, 5),
    (1114, "Catnip 135", "Catnip", 2, 135, 0, "Bell", 3, 15),
    (1115, "Catnip 270", "Catnip", 2, 270, 0, "Bell", 3, 30),
    # Jelly deals: cheaper than the shop, since jelly never turns back into currency.
    (1120, "Jelly 3", "CatJelly", 1, 3, 0, "Catnip", 2, 24),
    (1121, "Jelly 5", "CatJelly", 1, 5, 0, "Catnip", 2, 35),
    (1122, "Jelly 10", "CatJelly", 1, 10, 0, "Bell", 3, 9),
    (1123, "Jelly 2", "CatJelly", 1, 2, 0, "Catnip", 2, 12),
    (1124, "Jelly 6", "CatJelly", 1, 6, 0, "Bell", 3, 5),
    (1125, "Jelly 10", "CatJelly", 1, 10, 0, "Catnip", 2, 70),
    # Toy box: item bundles a sixth to a quarter under the item shop.
    (1130, "Fish x5", "Fish", 9, 1, 5, "Catnip", 2, 80),
    (1131, "Yarn x3", "Yarn", 9, 2, 3, "Bell", 3, 6),
    (1132, "Mouse x8", "Mouse", 9, 3, 8, "Catnip", 2, 200),
    (1133, "Fish x10", "Fish", 9, 1, 10, "Catnip", 2, 150),
    (1134, "Mouse x4", "Mouse", 9, 3, 4, "Catnip", 2, 100),
    # Furniture fund: the larger bell bags furniture asks for, at 8.75 to 9 catnip a bell.
    (1140, "Fund 10", "Bell", 3, 10, 0, "Catnip", 2, 90),
    (1141, "Fund 30", "Bell", 3, 30, 0, "Catnip", 2, 265),
    (1142, "Fund 50", "Bell", 3, 50, 0, "Catnip", 2, 440),
    (1143, "Fund 100", "Bell", 3, 100, 0, "Catnip", 2, 875),
    (1144, "Fund 60", "Bell", 3, 60, 0, "Catnip", 2, 528),
    (1145, "Fund 120", "Bell", 3, 120, 0, "Catnip", 2, 1050),
    # Special: one big offer at a time.
    (1146, "Special jelly 10", "CatJelly", 1, 10, 0, "Catnip", 2, 50),
    (1147, "Special fish x12", "Fish", 9, 1, 12, "Catnip", 2, 150),
    (1148, "Special yarn x6", "Yarn", 9, 2, 6, "Bell", 3, 10),
]


def add_panel_shop_rows():
    for rid, name, icon, kind, value1, value2, cost_icon, cost_type, price in PANEL_SHOP:
        # A currency reward ends its chain with -1 so nothing follows a purchase; an item reward
        # holds its count there.
        SHOP_REWARDS.append([rid, name, icon, kind, value1, value2 if kind == 9 else -1])
        SHOP_COSTS.append([rid, name, cost_icon, cost_type, price])


def boost_cost_rows():
    # Row 7 prices each boost of the stage window (three more cats, 15 s more, speed): about a
    # third of an early clear, so a boost is a treat, not a toll on every run.
    return [[7, "Stage boost", "Catnip", 2, 30]]


def main():
    rng = random.Random(20260101)
    add_panel_shop_rows()
    write("DataCat.csv",
          ["ID_int", "Name_str", "IconName_str", "Type_int", "BaseHeart_int", "LikeFntType_int",
           "LikeFntValue_int", "LikeActValue_int", "LikeFlavorID1_int", "LikeFlavorValue1_int",
           "LikeFlavorID2_int", "LikeFlavorValue2_int", "LikeFlavorID3_int", "LikeFlavorValue3_int",
           "DisLikeFlavorID1_int", "DisLikeFlavorValue1_int", "DisLikeFlavorID2_int",
           "DisLikeFlavorValue2_int", "DefaultFlavorValue_int"],
          cat_rows(rng))
    write("DataReward.csv",
          ["ID_int", "Name_str", "IconName_str", "RewardType_int", "Value1_int", "Value2_int"],
          furniture_unlocks(comic_rewards(reward_rows() + furniture_rewards())))
    write("DataCondition.csv", ["ID_int", "Name_str", "ConditionType_int", "Value_int", "RewardID_int"],
          condition_rows())
    write("Datacost.csv", ["ID_int", "Name_str", "IconName_str", "CostType_int", "Value_int"],
          boost_cost_rows() + cost_rows() + furniture_costs())


if __name__ == "__main__":
    main()
