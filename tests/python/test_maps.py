"""The amplicon maps, read back as XML: the elements scripts rely on stand where the
design says."""

import json
import os
import random
import subprocess
import xml.etree.ElementTree as ET
from html.parser import HTMLParser
from pathlib import Path

import pytest

import cytomarin

DATA = Path(os.environ["CYTOMARIN_TEST_DATA"])


def elements(svg, css_class):
    root = ET.fromstring(svg)
    return [e for e in root.iter() if css_class in e.get("class", "").split()]


def kept_bases(text):
    return "".join(c for c in text.upper() if c in "ACGT")


def expected_sites(bases, plant):
    sites = set()
    for i, c in enumerate(bases):
        if c != "C" or i + 1 >= len(bases):
            continue
        if bases[i + 1] == "G":
            sites.add(("site-CG", i + 1))
        elif plant and i + 2 < len(bases):
            sites.add(("site-CHG" if bases[i + 2] == "G" else "site-CHH", i + 1))
    return sites


@pytest.mark.parametrize("variant", ["plant-selective", "mammal-nonselective"])
def test_one_site_per_context_cytosine_and_the_pairs_where_reported(variant):
    text = (DATA / "plant_like_1.txt").read_text()
    result = cytomarin.design(text, variant=variant, step=True)
    svg = result.map_svg()
    found = {(next(c for c in e.get("class").split() if c.startswith("site-")), int(e.get("data-pos")))
             for e in elements(svg, "site")}
    assert found == expected_sites(kept_bases(text), variant.startswith("plant"))
    assert result.pairs
    for number, pair in enumerate(result.pairs, start=1):
        def one(css_class):
            matches = [e for e in elements(svg, css_class) if e.get("data-pair") == str(number)]
            assert len(matches) == 1, css_class
            return int(matches[0].get("data-from")), int(matches[0].get("data-to"))
        assert one("primer-forward") == (pair["forward_from"], pair["forward_to"])
        assert one("primer-reverse") == (pair["reverse_from"], pair["reverse_to"])
        assert one("amplicon") == (pair["forward_from"], pair["reverse_to"])


def test_gaps_where_letters_were_removed_and_both_strands_drawn():
    bases = kept_bases((DATA / "plant_like_1.txt").read_text())
    text = bases[:200] + "NNNNN" + bases[200:400] + "r" + bases[400:]
    result = cytomarin.design(text, step=True, strand="both")
    svg = result.map_svg()
    strands = [e.get("data-strand") for e in elements(svg, "strand")]
    assert strands == ["+", "-"]
    root = ET.fromstring(svg)
    panels = [e for e in root.iter() if e.get("class") == "strand"]
    top_gaps = [int(e.get("data-pos")) for e in panels[0].iter() if e.get("class") == "gap"]
    bottom_gaps = [int(e.get("data-pos")) for e in panels[1].iter() if e.get("class") == "gap"]
    # The base after each gap, 1-based: on the bottom strand the places mirror.
    assert top_gaps == [201, 401]
    assert bottom_gaps == [len(bases) - 400 + 1, len(bases) - 200 + 1]


def direct_islands(bases):
    marked = [False] * len(bases)
    for start in range(0, len(bases) - 200 + 1):
        window = bases[start:start + 200]
        c, g, cpg = window.count("C"), window.count("G"), window.count("CG")
        if c + g > 100 and c and g and cpg * 200 / (c * g) > 0.6:
            for i in range(start, start + 200):
                marked[i] = True
    stretches, i = [], 0
    while i < len(bases):
        if marked[i]:
            j = i
            while j < len(bases) and marked[j]:
                j += 1
            # 1-based, the end one past the last base, as the primers' places are.
            stretches.append((i + 1, j + 1))
            i = j
        else:
            i += 1
    return stretches


def test_cpg_islands_of_a_constructed_sequence():
    rng = random.Random(11)
    at_rich = lambda n: "".join(rng.choice("AATTAC") for _ in range(n))
    island = lambda n: "".join(rng.choice("CGCGAT") for _ in range(n))
    bases = at_rich(400) + island(350) + at_rich(300) + island(250) + at_rich(200)
    result = cytomarin.design(bases, step=True)
    found = [(int(e.get("data-from")), int(e.get("data-to")))
             for e in elements(result.map_svg(), "island")]
    assert found == direct_islands(bases)
    assert len(found) == 2


class TableCells(HTMLParser):
    """The text of every table row's cells, heads included."""

    def __init__(self):
        super().__init__()
        self.rows = []
        self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def test_the_page_names_the_first_and_last_base_of_each_primer(tmp_path):
    page = tmp_path / "page.html"
    run = subprocess.run(
        [os.environ["CYTOMARIN_CLI"], "design", "--quiet", "--step", "--format", "json",
         "--results-dir", str(tmp_path), "--html", str(page), str(DATA / "plant_like_1.txt")],
        capture_output=True, text=True, check=True)
    pairs = json.loads(run.stdout)
    assert pairs
    table = TableCells()
    table.feed(page.read_text())
    heads, cells = table.rows[0], table.rows[1:]
    assert len(cells) == len(pairs)
    for pair, row in zip(pairs, cells):
        for side in ("forward", "reverse"):
            first, last = map(int, row[heads.index(side[0].upper() + " first-last")].split("-"))
            # The rows give the end one past the last base; the page the last base.
            assert (first, last) == (pair[side + "_from"], pair[side + "_to"] - 1)
            assert last - first + 1 == pair[side + "_length"]


def test_msp_sets_drawn_with_the_sites_their_primers_read():
    text = (DATA / "plant_like_2.txt").read_text()
    bases = kept_bases(text)
    result = cytomarin.design(text, variant="mammal-selective", assay="msp",
                              forward=(1, 300), reverse=(100, 600))
    svg = result.map_svg()
    assert result.pairs
    groups = {int(e.get("data-pair")): e.get("data-assay") for e in elements(svg, "pair")}
    for number, pair in enumerate(result.pairs, start=1):
        assert groups[number] == pair["assay"]
        # The C of every CG site under either primer, found here from the sequence.
        under = [p for lo, hi in ((pair["forward_from"], pair["forward_to"]),
                                  (pair["reverse_from"], pair["reverse_to"]))
                 for p in range(lo, hi) if bases[p - 1:p + 1] == "CG"]
        marked = [int(e.get("data-pos")) for e in elements(svg, "msp-site")
                  if e.get("data-pair") == str(number)]
        assert marked == under
    assert "CG site an MSP primer reads" in svg
    assert "CG site an MSP primer reads" not in cytomarin.design(text, step=True).map_svg()
