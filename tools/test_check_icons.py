#!/usr/bin/env python3
"""Tests of tools/check-icons on a tiny data pack: run with
   python3 -m unittest discover -s tools -p 'test_*.py'
"""

import contextlib
import copy
import importlib.machinery
import importlib.util
import io
import json
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_loader = importlib.machinery.SourceFileLoader("check_icons", os.path.join(HERE, "check-icons"))
_spec = importlib.util.spec_from_loader("check_icons", _loader)
check_icons = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_icons)

# The smallest data of every table the map covers; buildings and places use the
# [rows, order] shape of the real tables, the others a plain keyed object.
DATA = {
    "ITEM.json": {
        "knife": {"name": {"en": "Knife"}, "type": "weapon", "weaponType": "melee"},
        "meat": {"name": {"en": "Raw Meat"}, "type": "food"},
        "bed_1": {"name": {"en": "Bed(I)"}, "type": "bedUpdate"},
        "bed_2": {"name": {"en": "Bed(II)"}, "type": "bedUpdate"},
    },
    "build/BUILDING.json": [{"well": {"name": {"en": "Well"}}}, ["well"]],
    "fight/MST.json": {"wolf": {"name": {"en": "Wolf"}}},
    "PLACE.json": [{"forest": {"name": {"en": "Forest"}}}, ["forest"], []],
    "const/PROFESSION.json": [{"hunter": {"name": {"en": "Old Hunter"}}}, ["hunter"]],
    "const/STATE.json": {"hp": {"name": {"en": "HP"}}},
    "const/UI.json": {"ok": {"en": "OK"}, "time_table": {"cn": ["昼夜", "四季"], "en": ["Day", "Seasons"]},
                      # Lines, not tabs: no tab icon is asked of them.
                      "regulation_table": {"en": ["Play in moderation.", "Publisher: us"]}},
}
ICON_SET = {"prefix": "game-icons", "icons": {n: {"body": ""} for n in (
    "bowie-knife", "meat", "bed", "well", "wolf-head", "forest", "bowman", "hearts", "sun")},
    "aliases": {"sleeping-bed": {"parent": "bed"}}}
GOOD_MAP = {
    "tints": {"blade": "#68879E", "meat": "#C7353E", "home": "clay"},
    "items": {
        "knife": {"icon": "bowie-knife", "family": "blade"},
        "meat": {"icon": "meat", "family": "meat"},
        "bed_1": {"icon": "bed", "family": "home"},
        "bed_2": {"icon": "sleeping-bed", "family": "home"},
    },
    "buildings": {"well": {"icon": "well", "family": "home"}},
    "monsters": {"wolf": {"icon": "wolf-head", "tint": "#9F7347"}},
    "places": {"forest": {"icon": "forest", "tint": "moss"}},
    "professions": {"hunter": {"icon": "bowman", "family": "home"}},
    "gauges": {"hp": {"icon": "hearts", "tint": "#D1322C"}},
    "tabs": {"time_table.1": {"icon": "sun", "family": "home"}, "time_table.2": {"icon": "forest", "tint": "moss"}},
}
PALETTE = {"palette": {"clay": "#8C5A36", "moss": "#5D7A3A", "ochre": "#C99A4E",
                       "bark": "#3A2A1E", "parchment": "#EADCBC"}}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(value if isinstance(value, str) else json.dumps(value))


class CheckIconsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.res = os.path.join(self.tmp.name, "res")
        for name, table in DATA.items():
            write(os.path.join(self.res, "data", name), table)
        write(os.path.join(self.res, "theme.json"), PALETTE)
        self.set_path = os.path.join(self.tmp.name, "icons.json")
        write(self.set_path, ICON_SET)
        self.map_path = os.path.join(self.res, "icons", "ICON_MAP.json")

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self, icon_map, with_set=True):
        write(self.map_path, icon_map)
        args = ["--map", self.map_path, "--res", self.res]
        if with_set:
            args += ["--set", self.set_path]
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_icons.main(args)
        return status, out.getvalue()

    def test_a_complete_map_passes(self):
        status, out = self.run_check(GOOD_MAP)
        self.assertEqual(status, 0, out)
        self.assertNotIn("error", out)
        self.assertNotIn("warning", out)
        self.assertIn("4 items", out)

    def test_faults_are_reported_and_fail(self):
        def drop_item(m):
            del m["items"]["meat"]

        def unknown_key(m):
            m["monsters"]["dragon"] = {"icon": "wolf-head", "family": "meat"}

        def unknown_icon(m):
            m["items"]["knife"]["icon"] = "bowie-knfe"

        def unknown_family(m):
            m["buildings"]["well"]["family"] = "house"

        def bad_tint(m):
            m["gauges"]["hp"]["tint"] = "#A3302"

        def bad_family_tint(m):
            m["tints"]["blade"] = "steel"

        def family_and_tint(m):
            m["places"]["forest"]["family"] = "home"

        def neither(m):
            del m["professions"]["hunter"]["family"]

        def extra_field(m):
            m["items"]["knife"]["colour"] = "#FFFFFF"

        def unknown_section(m):
            m["weapons"] = {}

        def not_an_object(m):
            m["items"]["meat"] = "meat"

        def tint_is_a_list(m):
            m["monsters"]["wolf"]["tint"] = ["#9F7347"]

        def drop_tab(m):
            del m["tabs"]["time_table.2"]

        def tab_past_the_captions(m):
            m["tabs"]["time_table.3"] = {"icon": "sun", "family": "home"}

        cases = [
            (drop_item, "items: 1 key(s) of the data have no icon: meat"),
            (unknown_key, "monsters: key(s) the data does not have: dragon"),
            (unknown_icon, 'icon "bowie-knfe" is not in the set (nearest: bowie-knife'),
            (unknown_family, 'buildings.well: family "house" has no entry'),
            (bad_tint, 'gauges.hp: tint "#A3302" is neither'),
            (bad_family_tint, 'tints.blade: "steel" is neither'),
            (family_and_tint, "places.forest: needs exactly one of"),
            (neither, "professions.hunter: needs exactly one of"),
            (extra_field, "items.knife: unknown field(s) colour"),
            (unknown_section, 'unknown section "weapons"'),
            (not_an_object, "items.meat: must be an object"),
            (tint_is_a_list, "monsters.wolf: tint"),
            (drop_tab, "tabs: 1 key(s) of the data have no icon: time_table.2"),
            (tab_past_the_captions, "tabs: key(s) the data does not have: time_table.3"),
        ]
        for mutate, expected in cases:
            with self.subTest(mutate.__name__):
                icon_map = copy.deepcopy(GOOD_MAP)
                mutate(icon_map)
                status, out = self.run_check(icon_map)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)

    def test_missing_keys_come_with_lines_to_paste(self):
        icon_map = copy.deepcopy(GOOD_MAP)
        del icon_map["items"]["knife"]
        del icon_map["items"]["bed_2"]
        _, out = self.run_check(icon_map)
        self.assertIn('"knife": { "icon": "", "family": "" },    <- Knife (weapon, melee)', out)
        # A row of a type the map already draws gets that type's usual family.
        self.assertIn('"bed_2": { "icon": "", "family": "home" },    <- Bed(II) (bedUpdate)', out)
        self.assertIn("Families: blade, meat, home", out)

    def test_without_the_set_icon_names_are_not_checked(self):
        icon_map = copy.deepcopy(GOOD_MAP)
        icon_map["items"]["knife"]["icon"] = "no-such-icon"
        status, out = self.run_check(icon_map, with_set=False)
        self.assertEqual(status, 0, out)
        self.assertIn("icon set not found", out)

    def test_textures_are_checked_for_icons_but_not_coverage(self):
        icon_map = copy.deepcopy(GOOD_MAP)
        icon_map["textures"] = {"images/newnew/ps.png": {"icon": "hearts", "family": "meat"}}
        self.assertEqual(self.run_check(icon_map)[0], 0)
        icon_map["textures"]["images/newnew/ps.png"]["icon"] = "heartz"
        status, out = self.run_check(icon_map)
        self.assertEqual(status, 1)
        self.assertIn('textures.images/newnew/ps.png: icon "heartz"', out)

    def test_lookalikes_warn_without_failing(self):
        icon_map = copy.deepcopy(GOOD_MAP)
        icon_map["items"]["meat"] = {"icon": "bowie-knife", "tint": "#68879E"}
        icon_map["items"]["bed_2"]["icon"] = "bed"
        icon_map["tints"]["unused"] = "#6A6A6A"
        icon_map["gauges"]["hp"]["tint"] = "ochre"
        icon_map["tints"]["meat"] = "#4A2E22"
        status, out = self.run_check(icon_map)
        self.assertEqual(status, 0, out)
        self.assertIn("warning: gauges.hp: ochre stands out from parchment by only 1.9:1", out)
        self.assertIn("warning: tints.meat: #4A2E22 stands out from bark by only 1.1:1", out)
        self.assertIn('warning: items: knife, meat share icon "bowie-knife" in #68879E', out)
        self.assertIn("warning: tints.unused: no entry uses this family", out)
        # Levels of one upgrade (bed_1, bed_2) may share a look.
        self.assertNotIn("bed_1, bed_2", out)

    def test_unreadable_files_stop_the_check(self):
        write(self.set_path, ["not", "a", "set"])
        status, out = self.run_check(GOOD_MAP)
        self.assertEqual(status, 2)
        self.assertIn("icons.json: not an icon set", out)
        write(os.path.join(self.res, "data", "ITEM.json"), '{"knife": ')
        status, out = self.run_check(GOOD_MAP)
        self.assertEqual(status, 2)
        self.assertIn("ITEM.json: line 1: not valid JSON", out)


if __name__ == "__main__":
    unittest.main()
