#!/usr/bin/env python3
"""A bot that plays whole runs of the real game through its console, as a careful player would.

It drives `emberline --headless --script -` over pipes: picks a column by what lies ahead,
walks, fights (hero spell when it can, else the auto attack), takes offers, wears better items,
drinks when low, spends stat points and tries shops, merchants, books, wells and rituals now and
then. A console line that fails, a run that stops moving and a game that dies are findings,
written to the run's log; the bot itself carries on with the next run.

    tools/playtest/play.py --classes 0-7 --seeds 1,2,3 --out /tmp/playtest
"""
import argparse
import json
import os
import random
import selectors
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLASSES = ["Knight", "Mage", "Ranger", "King", "Barbarian", "Warlock", "Rogue", "Templar"]
SIZES = ["540x960", "1080x1920", "1080x2400"]
UPGRADES = ["bowUp", "maceUp", "staffUp", "breadUp", "keyUp", "ringUp", "bagUp", "potionUp",
            "legendaryUp"]
WEAPON_TYPES = {"strength": 0, "vitality": 0, "intellect": 1, "agility": 2}
STAT_BUTTONS = {"strength": "strengthPlus", "vitality": "vitalityPlus",
                "intellect": "intellectPlus", "agility": "agilityPlus"}


class GameDied(Exception):
    pass


class Game:
    """One game process; every batch of commands ends with an echo marker we wait for."""

    def __init__(self, binary, seed, profile, size, log):
        self.log, self.failures, self.marker = log, [], 0
        # Every line sent, so that a finding can be replayed with --script.
        self.trace = open(profile + ".script.txt", "w")
        self.stderr = open(profile + ".stderr", "w")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--seed", str(seed), "--profile", profile, "--size", size,
             "--script", "-", "--score-server", ""],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, text=True)
        self.pending = b""
        self.sel = selectors.DefaultSelector()
        self.sel.register(self.proc.stdout, selectors.EVENT_READ)

    def run(self, *lines, timeout=120):
        self.marker += 1
        mark = "@@%d" % self.marker
        self.trace.write("\n".join(lines) + "\n")
        try:
            self.proc.stdin.write("\n".join(lines) + "\necho %s\n" % mark)
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise GameDied("the game is gone before: " + lines[0])
        out, end = [], time.time() + timeout
        while True:
            line = self.read_line(end, lines)
            if line == mark:
                return out
            if line.startswith(("FAIL", "ERROR")):
                self.failures.append(line + "   <- " + " | ".join(lines))
                self.log.write("  console: %s  <- %s\n" % (line, " | ".join(lines)))
            out.append(line)

    def read_line(self, end, lines):
        while b"\n" not in self.pending:
            if not self.sel.select(max(0.0, end - time.time())):
                raise GameDied("no answer in time to: " + " | ".join(lines))
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise GameDied("the game ended (status %s) on: %s"
                               % (self.proc.wait(), " | ".join(lines)))
            self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return line.decode("utf-8", "replace")

    def get(self, *exprs):
        """Values of several expressions in one round trip, as Python values."""
        out = self.run(*["get " + e for e in exprs])
        values = {}
        for line in out:
            expr, sep, value = line.partition(" = ")
            if sep:
                values[expr] = parse(value)
        return [values.get(e) for e in exprs]

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
            self.proc.wait(10)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()
        self.stderr.close()
        self.trace.close()


def parse(text):
    if text in ("true", "false"):
        return text == "true"
    if text.startswith("["):
        return [parse(t.strip()) for t in text[1:-1].split(",") if t.strip()]
    if text.startswith('"'):
        return text[1:-1]
    try:
        return float(text) if "." in text else int(text)
    except ValueError:
        return text


class Content:
    def __init__(self):
        load = lambda name: json.load(open(os.path.join(ROOT, "content", name)))
        tiles, self.items = load("tiles.json"), {i["id"]: i for i in load("items.json")["items"]}
        self.tiles = {b: tiles[b] for b in ("forest", "desert", "hell")}
        enemies = load("enemies.json")["enemies"]
        self.enemies = {e["id"]: e for e in enemies} if isinstance(enemies, list) else enemies
        self.heroes = load("heroes.json")["heroes"]

    def tile(self, row, code):
        biome = "forest" if row <= 40 else "desert" if row <= 80 else "hell"
        return self.tiles[biome][code] if 0 <= code < 35 else {"name": "?", "typeOfTile": 4}

    def item_worth(self, item_id, main="strength"):
        """How much the hero gains by wearing an item; a weapon of his own attribute counts double."""
        i = self.items.get(item_id, {})
        own = WEAPON_TYPES.get(main) == i.get("typeOfWeapon") if i.get("isItemWeapon") else True
        attrs = sum(i.get(k, 0) for k in ("strStats", "vitStats", "intStats", "agiStats"))
        return ((i.get("lowAtt", 0) + i.get("highAtt", 0)) * (2 if own else 0.5) + 2 * i.get("armor", 0)
                + 2 * i.get("mResist", 0) + i.get("maxHealth", 0) + 3 * attrs
                + i.get("itemRarity", 0))


class Player:
    """Plays one run; returns a summary dict."""

    def __init__(self, game, content, klass, rng, shots, log, hardy=False, upgrades=False):
        self.upgrades = upgrades  # a seasoned profile: every diamond-shop upgrade bought
        self.g, self.c, self.k, self.rng, self.shots, self.log = game, content, klass, rng, shots, log
        self.hardy = hardy  # a test aid: health topped up before every step, to see later acts
        self.map, self.seen_panels, self.findings, self.refused = None, set(), [], 0
        self.last_tile, self.spent = None, 0
        self.first_boss_logged = False
        self.first_act_steps = {}  # tile name -> times stepped on before the first boss row
        hero = content.heroes[klass]
        order = sorted(STAT_BUTTONS, key=lambda a: -hero.get(a, 0))
        self.stat_plan = [order[0], order[0], "vitality"]
        self.main = order[0] if order[0] != "vitality" else order[1]

    def shot(self, name):
        if self.shots:
            self.g.run("screenshot %s/%s.png" % (self.shots, name))

    def finding(self, text):
        self.findings.append(text)
        self.log.write("  FINDING: %s\n" % text)

    def start(self):
        g = self.g
        # The bot plays as a player who has been through the tutorials.
        g.run("tutorial off", "click namePanel/card/inputField", 'type "Bot"',
              "click namePanel/card/acceptButton",
              "pref set selectedCharacter int %d" % self.k, "click playButton", "frames 2")
        if self.upgrades:
            g.run(*["pref set %s int 1" % key for key in UPGRADES], "scene ChooseYourHero", "frames 2")
        if self.k > 0:  # a bought hero: the flag the diamond shop would set
            g.run("pref set %sUp int 1" % CLASSES[self.k].lower(), "scene ChooseYourHero", "frames 2")
        self.shot("hero_selection")
        g.run("click playButton", "wait 0.8", "frames 2")
        klass, row = g.get("StatsControler.selectedCharacter", "GameControl.playerRow")
        if klass != self.k:
            self.finding("asked for class %d, the run has %s" % (self.k, klass))
        if row is None:
            raise GameDied("the run screen did not open")
        self.shot("act1_start")

    def read_map(self):
        cols = self.g.get(*["MapRender.map[%d]" % x for x in range(15)])
        self.map = cols if all(isinstance(c, list) for c in cols) else None

    def state(self):
        names = ["GameControl.playerRow", "GameControl.playerPosition", "GameControl.startingPoint",
                 "StatsControler.moveSpeed", "StatsControler.healthStats",
                 "StatsControler.healthMaxStats", "StatsControler.statsPoints",
                 "StatsControler.goldsStats", "StatsControler.isEnd",
                 "StatsControler.bossDefeatedCounter", "StatsControler.levelStats",
                 "StatsControler.scoreStats", "shown gameOverScreen", "shown winScreenObject"]
        return dict(zip([n.split(".")[-1].split(" ")[-1] for n in names], self.g.get(*names)))

    def worth(self, s, col, row):
        if not self.map or row > 121:
            return 0
        t = self.c.tile(row, self.map[col][row])
        kind, name = t.get("typeOfTile"), t.get("name")
        if kind == 4:
            return -1000
        hurt = s["healthStats"] / max(1, s["healthMaxStats"])
        if "enemy" in t:
            e = self.c.enemies.get(t["enemy"], {})
            gap = e.get("enemyLevel", 1) - s["levelStats"]
            return 3 - 2 * gap - (6 if hurt < 0.4 else 0)
        if t.get("isObjectTrap"):
            return -3 - t.get("trapDamage", 0)
        table = {"Health Orb": 6 if hurt < 0.7 else 1, "Gold": 3, "Diamond": 4,
                 "Experience Orb": 3, "Energy Orb": 2, "Golden Key": 3, "Golden Chest": 3,
                 "Iron Chest": 2, "Dead Body": 2, "Grave": 1, "Shrine": 3, "Merchant": 2,
                 "Book": 2, "Lucky Well": 2, "Shop": 2, "Smoke": 1}
        return table.get(name, 0.5)

    def choose_column(self, s):
        lo = max(0, s["startingPoint"] - s["moveSpeed"])
        hi = min(14, s["startingPoint"] + s["moveSpeed"])
        row = s["playerRow"]

        def score(c):
            ahead = max(self.worth(s, d, row + 1) for d in range(max(0, c - 1), min(14, c + 1) + 1))
            return self.worth(s, c, row) + 0.4 * ahead + self.rng.random() * 0.3
        return max(range(lo, hi + 1), key=score)

    def step_to(self, s, target):
        pos = s["playerPosition"]
        while pos != target:
            key = "left" if target < pos else "right"
            # The arrows come back a moment after the cover lifts (after a fight, an offer).
            self.g.run("until pressable %sActive == true 2" % key, "key " + key, "frames 1",
                       "until shown moveCover/hideButtons == false 3")
            now = self.g.get("GameControl.playerPosition")[0]
            if now == pos:
                why = self.g.get("GameControl.buttonTimer", "GameControl.startingPoint",
                                 "shown %sActive" % key, "GameControl.playerInItemView",
                                 "shown moveCover/hideButtons")
                self.finding("row %d: the %s key did not move from column %d (buttonTimer, "
                             "startingPoint, arrow shown, playerInItemView, cover: %s)"
                             % (s["playerRow"], key, pos, why))
                self.shot("arrow_refused_row%d" % s["playerRow"])
                self.g.run("click %sActive" % key, "frames 1")
                if self.g.get("GameControl.playerPosition")[0] != pos:
                    self.finding("  ... the %s arrow's button moves him where its key did not" % key)
                return
            pos = now

    def play(self, max_seconds):
        self.start()
        began, last_row, acts = time.time(), -1, {0}
        while time.time() - began < max_seconds:
            s = self.state()
            if not (s["isEnd"] or s["gameOverScreen"] or s["winScreenObject"]):
                self.g.run("until shown moveCover/hideButtons == false 5")
                s = self.state()
            if s["isEnd"] or s["gameOverScreen"] or s["winScreenObject"]:
                return self.finish(s, began)
            row = s["playerRow"]
            if row // 10 != last_row // 10 or self.map is None:
                self.read_map()
            if row != last_row:
                self.refused = 0
            last_row = row
            act = 0 if s["bossDefeatedCounter"] < 2 else 1 if s["bossDefeatedCounter"] < 4 else 2
            if act not in acts:
                acts.add(act)
                self.g.run("wait 1")
                self.shot("act%d_start_row%d" % (act + 1, row))
            if row == 21 and not self.first_boss_logged:
                self.first_boss_logged = True
                self.log.write("  after the row 20 boss: health %s/%s\n"
                               % (s["healthStats"], s["healthMaxStats"]))
            if s["statsPoints"] and s["statsPoints"] > 0:
                self.spend_points(s["statsPoints"])
            if self.hardy:
                self.g.run("set StatsControler.healthStats %d" % s["healthMaxStats"])
            elif s["healthStats"] < 0.45 * s["healthMaxStats"]:
                self.drink()
            self.step_to(s, self.choose_column(s))
            if row % 20 == 0 and row > 0:
                self.shot("boss_row%d_before" % row)
            self.last_tile = self.g.get("text nameOfTile")[0]
            if row < 20:
                self.first_act_steps[self.last_tile] = self.first_act_steps.get(self.last_tile, 0) + 1
            self.g.run("click actionButton")
            self.resolve(row)
        s = self.state()
        self.finding("time box of %d s ran out on row %s" % (max_seconds, s["playerRow"]))
        return self.finish(s, began, cause="time box")

    def resolve(self, row):
        """Answers whatever the step opened until the hero stands on the next row."""
        g, waited, boss_shot, calm, turns = self.g, 0, False, 0, 0
        while waited < 40 * 60:
            g.run("frames 6")
            waited += 6
            (now, combat, cover, take, shop, merchant, book, okb, well, ritual, over, win, end,
             fought, viewed) = g.get(
                "GameControl.playerRow", "shown playerCombatPanel", "shown playerCombatPanel/hideButtons",
                "shown ItemApproveButton", "shown shopPanel", "shown merchantPanel", "shown bookPanel",
                "pressable bookPanel/card/okButton", "shown zeroButton", "shown ritualAcceptButton",
                "shown gameOverScreen", "shown winScreenObject", "StatsControler.isEnd",
                "GameControl.playerInCombat", "GameControl.playerInItemView")
            if over or win or end:
                return
            if now is not None and now > row and not (combat or take or shop or merchant or book):
                return
            # A fight's last blow and an offer's end leave the hero waiting a moment to walk on.
            idle = fought and viewed and not (combat or take or shop or merchant or book or well
                                              or ritual)
            calm = calm + 1 if idle else 0
            if calm >= 20 and not g.get("shown moveCover/hideButtons")[0]:
                self.refused += 1
                if self.refused > 5:
                    self.finding("row %d: the action does nothing, five times over" % row)
                    self.shot("refused_row%d" % row)
                    raise GameDied("no way on from row %d" % row)
                return
            if combat:
                if self.hardy:
                    g.run("set StatsControler.healthStats %d" % g.get("StatsControler.healthMaxStats")[0])
                if row % 20 == 0 and row > 0 and not boss_shot:
                    boss_shot = True
                    self.shot("boss_row%d_fight" % row)
                    hero = g.get("StatsControler.levelStats", "StatsControler.healthStats",
                                 "StatsControler.healthMaxStats", "StatsControler.armor",
                                 "StatsControler.attackLow", "StatsControler.attackHigh",
                                 "StatsControler.goldsStats")
                    self.log.write("  boss on row %d: level %s, health %s/%s, armour %s, attack "
                                   "%s-%s, gold %s, worn %s\n" % ((row,) + tuple(hero) + (
                                       sorted(self.bag("euqipmentSlots").values()),)))
                if not cover:
                    self.attack()
                    turns += 1
                    waited = 0
                    if turns > 200:
                        self.finding("row %d: a fight of 200 turns, neither side falls" % row)
                        self.shot("endless_fight_row%d" % row)
                        raise GameDied("endless fight on row %d" % row)
            elif take:
                self.panel_shot("offer")
                g.run("click ItemApproveButton", "frames 2")
                self.wear_better()
            elif shop:
                self.shop()
            elif merchant:
                self.panel_shot("merchant")
                buy = self.rng.random() < 0.5 and g.get("shown merchantPanel/card/buyButtonActive")[0]
                g.run("click merchantPanel/card/buyButtonActive" if buy else
                      "click merchantPanel/card/rejectButton", "frames 2")
            elif book:
                self.panel_shot("book")
                if okb:
                    g.run("click bookPanel/card/okButton")
                elif g.get("pressable bookPanel/card/readButton")[0]:
                    read = self.rng.random() < 0.6
                    g.run("click bookPanel/card/%s" % ("readButton" if read else "rejectButton"))
            elif ritual:
                self.panel_shot("ritual")
                if self.rng.random() < 0.5:
                    g.run("click buttonImageOne", "click ritualAcceptButton", "frames 2")
                else:
                    g.run("click ritualRejectButton", "frames 2")
            elif well:
                self.panel_shot("well")
                three = g.get("shown activeButtonThree")[0]
                g.run("click activeButtonThree" if three and self.rng.random() < 0.6 else "click zeroButton",
                      "frames 2")
        self.finding("row %d: nothing moved for 40 s of play" % row)
        self.shot("stuck_row%d" % row)
        raise GameDied("stuck on row %d" % row)

    def panel_shot(self, name):
        if name not in self.seen_panels:
            self.seen_panels.add(name)
            self.shot("panel_" + name)

    def attack(self):
        spell, ap = self.g.get("pressable playerCombatPanel/heroSpellButton",
                               "StatsControler.actionPointsStats")
        weapon = self.g.get("pressable playerCombatPanel/weaponSpellButton")[0]
        if spell and ap and ap > 0:
            self.g.run("click playerCombatPanel/heroSpellButton")
        elif weapon and self.rng.random() < 0.5:
            self.g.run("click playerCombatPanel/weaponSpellButton")
        else:
            self.g.run("click autoAttackButton")

    def bag(self, path="inventorySlots"):
        """Slot index -> item id, from the object tree."""
        slots, current = {}, None
        for line in self.g.run("tree " + path):
            name = line.strip().split(" ")[0]
            depth = len(line) - len(line.lstrip())
            if depth == 2 and name.isdigit():
                current = int(name)
            elif depth == 4 and name.startswith("item.") and current is not None:
                slots[current] = name[5:]
        return slots

    def wear_better(self):
        worn = self.bag("euqipmentSlots")
        for slot, item in sorted(self.bag().items()):
            rec = self.c.items.get(item, {})
            place = rec.get("equipmentSlot", 0)
            if place and (self.c.item_worth(item, self.main)
                          > self.c.item_worth(worn.get(place - 1, ""), self.main)):
                self.g.run("click inventoryButton", "drag inventorySlots/%d/item.%s euqipmentSlots/%d"
                           % (slot, item, place - 1), "frames 2")
                self.panel_shot("inventory")
                self.g.run("click exitInventoryButton", "frames 2")
                worn = self.bag("euqipmentSlots")

    def drink(self):
        for slot, item in sorted(self.bag().items()):
            rec = self.c.items.get(item, {})
            if rec.get("health", 0) > 0 and not rec.get("equipmentSlot"):
                self.g.run("click inventoryButton", "click inventorySlots/%d/item.%s" % (slot, item),
                           "click useItemButton", "frames 2", "click exitInventoryButton", "frames 2")
                return

    def spend_points(self, points):
        self.g.run("click statsButton", "frames 2")
        self.panel_shot("stats")
        for _ in range(int(points)):
            self.spent += 1
            self.g.run("click " + STAT_BUTTONS[self.stat_plan[self.spent % len(self.stat_plan)]],
                       "frames 1")
        self.g.run("click exitPanelButton", "frames 2")

    def shop(self):
        self.panel_shot("shop")
        gold = self.g.get("StatsControler.goldsStats")[0] or 0
        offers = self.bag("shopBuyItems")
        best = max(offers.items(), key=lambda kv: self.c.item_worth(kv[1], self.main), default=None)
        free = [i for i in range(10) if i not in self.bag()]
        if best and free and self.c.items.get(best[1], {}).get("itemCostInt", 999) <= gold:
            self.g.run("drag shopBuyItems/%d/item.%s inventorySlots/%d" % (best[0], best[1], free[0]),
                       "frames 2")
        self.g.run("key escape", "frames 2")
        self.wear_better()

    def finish(self, s, began, cause=None):
        if cause is None:
            # The victory screen comes 3.2 s after the last boss falls, after the fireworks.
            self.g.run("wait 4")
            s = self.state()
            if s["winScreenObject"]:
                cause = "victory"
            elif s["gameOverScreen"]:
                cause = "death at %s" % self.last_tile
            else:
                cause = "ended with no end screen"
                self.finding("row %s: the run ended and no end screen showed" % s["playerRow"])
        self.shot("end_" + cause.split(" ")[0])
        self.log.write("  rows 0-19 stepped on: %s\n" % json.dumps(self.first_act_steps, sort_keys=True))
        shown = self.g.get("text gameOverScreen/card/scoreStatsGOText")[0] if s["gameOverScreen"] else None
        return {"row": s["playerRow"], "cause": cause, "score": shown or s["scoreStats"],
                "bosses": s["bossDefeatedCounter"], "level": s["levelStats"]}


def play_one(args, content, klass, seed, size):
    name = "%s_seed%d_%s%s%s" % (CLASSES[klass], seed, size, "_hardy" if args.hardy else "",
                                     "_upgraded" if args.upgrades else "")
    folder = os.path.join(args.out, name)
    os.makedirs(folder, exist_ok=True)
    profile = os.path.join(folder, "profile.db")
    for f in (profile, profile + "-wal", profile + "-shm"):
        if os.path.exists(f):
            os.remove(f)
    log = open(os.path.join(folder, "log.txt"), "w")
    game = Game(args.binary, seed, profile, size, log)
    player = Player(game, content, klass, random.Random(seed), folder if args.shots else None, log,
                    args.hardy, args.upgrades)
    began = time.time()
    try:
        result = player.play(args.max_seconds)
    except GameDied as died:
        player.finding(str(died))
        result = {"row": "?", "cause": "bot stopped: " + str(died)[:80], "score": "?",
                  "bosses": "?", "level": "?"}
    game.close()
    result["seconds"] = round(time.time() - began, 1)
    result["failures"] = len(game.failures)
    result["findings"] = len(player.findings)
    log.write(json.dumps(result) + "\n")
    log.close()
    print("%-9s seed %-3d %-9s %srow %-4s bosses %-2s lvl %-3s score %-5s %-7ss %s  (console fails %d, findings %d)"
          % (CLASSES[klass], seed, size, ("hardy " if args.hardy else "") + ("upgraded " if args.upgrades else ""), result["row"], result["bosses"], result["level"],
             result["score"], result["seconds"], result["cause"], result["failures"],
             result["findings"]), flush=True)


def numbers(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += range(int(a), int(b or a) + 1)
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--binary", default=os.path.join(ROOT, "build/release/emberline"))
    p.add_argument("--classes", default="0-7", help="class numbers, e.g. 0-7 or 1,3")
    p.add_argument("--seeds", default="1-3")
    p.add_argument("--sizes", default="cycle", help="cycle, or one of " + ", ".join(SIZES))
    p.add_argument("--out", default="/tmp/playtest")
    p.add_argument("--max-seconds", type=int, default=900, help="time box of one run")
    p.add_argument("--no-shots", dest="shots", action="store_false")
    p.add_argument("--upgrades", action="store_true", help="every diamond-shop upgrade bought")
    p.add_argument("--hardy", action="store_true",
                   help="top the hero's health up before every step and turn, to play the later acts")
    args = p.parse_args()
    content = Content()
    for n, (klass, seed) in enumerate((k, s) for k in numbers(args.classes) for s in numbers(args.seeds)):
        size = SIZES[n % len(SIZES)] if args.sizes == "cycle" else args.sizes
        play_one(args, content, klass, seed, size)


if __name__ == "__main__":
    sys.exit(main())
