"""The Python module against the command line: the same table of designs gives the same
pairs, the same failures and the same numbers."""

import json
import re
import os
import subprocess
from pathlib import Path

import pytest

import cytomarin

DATA = Path(os.environ["CYTOMARIN_TEST_DATA"])
CLI = os.environ["CYTOMARIN_CLI"]
TABLE = json.loads((DATA / "design_table.json").read_text())
OLIGOS = json.loads((DATA / "oligo_table.json").read_text())


def case_input(case):
    if case["input"] == "sequence":
        return (DATA / "plant_like_1.txt").read_text()
    if case["input"] == "records":
        return (">one\n" + (DATA / "plant_like_1.txt").read_text() + "\n>two\n"
                + (DATA / "plant_like_2.txt").read_text())
    return "Hello World! 1234\n"


def cli_arguments(case, results_dir):
    args = [CLI, "design", "--format", "json", "--variant", case["variant"],
            "--formula", case["formula"], "--results-dir", str(results_dir)]
    if case.get("step"):
        args.append("--step")
    else:
        args += ["--forward", "%d:%d" % tuple(case["forward"]),
                 "--reverse", "%d:%d" % tuple(case["reverse"])]
    for key in ("salt", "primer", "max_length"):
        if key in case:
            args += ["--" + key.replace("_", "-"), json.dumps(case[key])]
    if case.get("filters_off"):
        args.append("--filters-off")
    if "strand" in case:
        args += ["--strand", case["strand"]]
    return args + ["-"]


def module_arguments(case):
    keys = ("variant", "formula", "salt", "primer", "max_length", "filters_off", "step", "strand")
    arguments = {key: case[key] for key in keys if key in case}
    if not case.get("step"):
        arguments["forward"] = tuple(case["forward"])
        arguments["reverse"] = tuple(case["reverse"])
    return arguments


@pytest.mark.parametrize("case", TABLE, ids=[case["name"] for case in TABLE])
def test_module_finds_the_pairs_the_command_line_finds(case, tmp_path):
    text = case_input(case)
    shown = subprocess.run(cli_arguments(case, tmp_path), input=text.encode(),
                           capture_output=True, check=False)
    rows = json.loads(shown.stdout)
    if case.get("fails"):
        assert shown.returncode == 1
        with pytest.raises(ValueError) as raised:
            cytomarin.design(text, **module_arguments(case))
        # The exact message the command line prints as its warning or error.
        assert str(raised.value) in shown.stderr.decode()
        return
    assert shown.returncode == 0, shown.stderr.decode()
    result = cytomarin.design(text, **module_arguments(case))
    results = result if isinstance(result, list) else [result]
    assert [pair for r in results for pair in r.pairs] == rows
    assert bool(rows) != case.get("no_pairs", False)


def test_a_pasted_sequence_reports_what_the_command_line_prints(tmp_path):
    text = (DATA / "plant_like_1.txt").read_text()
    for long in (False, True):
        args = [CLI, "design", "--forward", "1:200", "--reverse", "350:600", "-"]
        printed = subprocess.run(args + (["--long"] if long else []), input=text.encode(),
                                 capture_output=True, check=True).stdout.decode()
        result = cytomarin.design(text, forward=(1, 200), reverse=(350, 600))
        assert (result.long_report if long else result.short_report) == printed
    assert ("information", "The analysis could take a while, in case of big amount of primer "
            "combinations. Please, have a patience.") in result.messages


def test_a_quiet_design_leaves_the_start_notifications_out_as_the_command_line_does():
    text = (DATA / "plant_like_1.txt").read_text()
    printed = subprocess.run([CLI, "design", "--step", "--quiet", "-"], input=text.encode(),
                             capture_output=True, check=True).stdout.decode()
    quiet = cytomarin.design(text, step=True, quiet=True)
    assert quiet.short_report == printed
    patience = ("information", "The analysis could take a while, in case of big amount of "
                "primer combinations. Please, have a patience.")
    assert patience in cytomarin.design(text, step=True).messages
    assert patience not in quiet.messages


def test_nearest_neighbor_tm_is_the_range_of_the_forms_as_the_command_line_prints_it():
    for oligo, reaction in [("ATTAGTTTYGTTTAAGGTTYGA", {}),
                            ("ATTAGTTTCGTTTAAGGTTCGA", {"salt_correction": "owczarzy",
                                                       "magnesium": 3.0, "oligo_nm": 250.0})]:
        options = [f"--{k.replace('_nm', '').replace('_', '-')}={v}" for k, v in reaction.items()]
        printed = subprocess.run([CLI, "tm", "--formula", "nearest-neighbor", *options, oligo],
                                 capture_output=True, check=True, text=True).stdout.split()
        low, high = cytomarin.tm(oligo, formula="nearest-neighbor", **reaction)
        assert (low, high) == (float(printed[0]), float(printed[-1]))
    assert isinstance(cytomarin.tm("ATTAGTTTCGTTTAAGGTTCGA"), float)
    with pytest.raises(ValueError, match="a duplex needs monovalent ions or free Mg2"):
        cytomarin.tm("ACGTACGT", formula="nearest-neighbor", monovalent=0, magnesium=0)
    with pytest.raises(ValueError, match="unknown salt_correction 'owczarzy2008'"):
        cytomarin.tm("ACGTACGT", formula="nearest-neighbor", salt_correction="owczarzy2008")
    pairs = cytomarin.design((DATA / "plant_like_1.txt").read_text(), forward=(1, 250),
                             reverse=(300, 600), formula="nearest-neighbor").pairs
    assert pairs
    for pair in pairs:
        low, high = cytomarin.tm(pair["forward"], formula="nearest-neighbor")
        assert (pair["tm_forward_low"], pair["tm_forward_high"]) == (low, high)
        assert pair["tm_forward"] == low


def test_ranges_are_kept_and_refused_as_the_command_line_does():
    text = (DATA / "plant_like_1.txt").read_text()
    pairs = cytomarin.design(text, forward=(1, 200), reverse=(350, 600), amplicon=(200, 800),
                             tm=(52.0, 74.0), max_tm_difference=4.0).pairs
    assert pairs
    for pair in pairs:
        assert 200 <= pair["amplicon_length"] <= 800
        assert 52 < pair["tm_forward"] < 74 and 52 < pair["tm_reverse"] < 74
    with pytest.raises(ValueError, match="option B's windows make amplicons of 189 to 449"):
        cytomarin.design(text, step=True, amplicon=(60, 120))


def test_structure_filters_give_the_rows_of_the_command_line():
    text = (DATA / "plant_like_1.txt").read_text()
    shown = subprocess.run([CLI, "design", "--quiet", "--format", "json", "--step",
                            "--max-hairpin-tm", "40", "--max-dimer-tm", "20", "-"],
                           input=text.encode(), capture_output=True, check=True)
    pairs = cytomarin.design(text, step=True, quiet=True, max_hairpin_tm=40.0,
                             max_dimer_tm=20.0).pairs
    assert pairs and pairs == json.loads(shown.stdout)
    assert all(pair["end_dimer_dg"] >= pair["dimer_dg"] for pair in pairs)
    assert "dimer_dg" not in cytomarin.design(text, step=True).pairs[0]
    with pytest.raises(ValueError, match="max_dimer_tm must be at least 0"):
        cytomarin.design(text, step=True, max_dimer_tm=-1.0)


def test_probes_are_those_of_the_command_line():
    text = (DATA / "plant_like_1.txt").read_text()
    shown = subprocess.run([CLI, "design", "--quiet", "--format", "json", "--step",
                            "--formula", "nearest-neighbor", "--probe", "--probe-length",
                            "20:30", "-"], input=text.encode(), capture_output=True, check=True)
    pairs = cytomarin.design(text, step=True, quiet=True, formula="nearest-neighbor",
                             probe=True, probe_length=(20, 30)).pairs
    assert pairs and pairs == json.loads(shown.stdout)
    with pytest.raises(ValueError, match="a probe needs the formula 'nearest-neighbor'"):
        cytomarin.design(text, step=True, probe=True)


def test_explain_gives_the_objects_of_the_command_line():
    text = (DATA / "plant_like_1.txt").read_text()
    shown = subprocess.run([CLI, "design", "--quiet", "--format", "json", "--step",
                            "--explain", "-"], input=text.encode(), capture_output=True,
                           check=True)
    explained = [row for row in json.loads(shown.stdout) if "explain" in row]
    result = cytomarin.design(text, step=True, quiet=True, explain=True)
    assert [result.explain] == [row["explain"] for row in explained]
    assert result.explain[0]["pairs"]["limit_reached"] in (True, False)
    assert cytomarin.design(text, step=True).explain is None


def test_msp_sets_are_those_of_the_command_line():
    text = (DATA / "plant_like_1.txt").read_text()
    shown = subprocess.run([CLI, "design", "--quiet", "--format", "json", "--step",
                            "--variant", "mammal-selective", "--assay", "msp", "-"],
                           input=text.encode(), capture_output=True, check=True)
    pairs = cytomarin.design(text, step=True, quiet=True, variant="mammal-selective",
                             assay="msp").pairs
    assert pairs and pairs == json.loads(shown.stdout)
    assert {pair["assay"] for pair in pairs} == {"msp-m", "msp-u"}
    with pytest.raises(ValueError, match="the assay 'msp' needs a mammal variant"):
        cytomarin.design(text, step=True, assay="msp")


def test_the_pairing_limit_is_a_number_or_a_text_read_where_a_ratio_is_compared():
    text = (DATA / "plant_like_1.txt").read_text()
    pairs = cytomarin.design(text, step=True).pairs
    assert pairs
    for limit in (45, 45.0, "45"):
        assert cytomarin.design(text, step=True, pairing_limit=limit).pairs == pairs
    with pytest.raises(ValueError, match="'45,5' is not a valid floating point value"):
        cytomarin.design(text, step=True, pairing_limit="45,5")
    # With the filters off no ratio is compared, so the text is never read.
    cytomarin.design(text, step=True, pairing_limit="45,5", filters_off=True)


def test_records_come_back_one_result_each_with_their_report():
    text = ">one\n" + (DATA / "plant_like_1.txt").read_text() + "\n>two\nACGT\n"
    first, second = cytomarin.design(text, step=True)
    # Headers as the reports show them (the records after the first are upper-cased).
    assert (first.record, first.header, second.record, second.header) == (1, "one", 2, "TWO")
    assert "SEQUENCE NUMBER 1" in first.short_report and first.pairs
    assert "shorter than" in second.short_report and not second.pairs


@pytest.mark.parametrize("row", OLIGOS, ids=[row["name"] for row in OLIGOS])
def test_the_oligo_table(row):
    if row.get("refused"):
        with pytest.raises(ValueError) as refusal:
            cytomarin.tm(row["oligo"])
        assert str(refusal.value) == f"'{row['oligo']}' holds letters other than nucleotide codes."
        return
    for formula, tm in row["tm"].items():
        assert cytomarin.tm(row["oligo"], formula=formula) == tm


@pytest.mark.parametrize("oligo, formula", [("ACGTACGTACGTACGTAC", "none"),
                                            ("acgtacgtacgtacgtac", "wetmur-sninsky"),
                                            ("ACGTTTGCAACG", "wallace-ikatura")])
def test_tm_is_the_number_the_command_line_prints(oligo, formula):
    printed = subprocess.run([CLI, "tm", "--formula", formula, oligo], capture_output=True,
                             check=True).stdout.decode()
    assert cytomarin.tm(oligo, formula=formula) == float(printed)


@pytest.mark.parametrize("call, command", [
    (lambda: cytomarin.hairpin("GGGGCCAAAAAAGGCCCCTT", magnesium=3),
     ["hairpin", "--thermo", "--magnesium", "3", "GGGGCCAAAAAAGGCCCCTT"]),
    (lambda: cytomarin.dimer("ACGTTGCAAGCTTAGCGC", "GCGCTAAGGTA", end=True, temperature=25),
     ["dimer", "--end", "--temperature", "25", "ACGTTGCAAGCTTAGCGC", "GCGCTAAGGTA"]),
    (lambda: cytomarin.dimer("AAAAAAAA", "AAAAAAAA"), ["dimer", "AAAAAAAA", "AAAAAAAA"]),
])
def test_structures_are_those_the_command_line_prints(call, command):
    printed = json.loads(subprocess.run([CLI, *command, "--format", "json"],
                                        capture_output=True, check=True).stdout)
    found = call()
    if printed["dg"] is None:
        assert found is None
        return
    assert [round(found.dg, 2), round(found.tm, 1), found.structure] == \
        [printed["dg"], printed["tm"], printed["structure"]]


def test_convert_gives_the_three_sequences_the_command_line_prints():
    text = "acgtCGCAGG nnn CCGG\n"
    printed = subprocess.run([CLI, "convert", "--variant", "mammal-selective", "-"],
                             input=text.encode(), capture_output=True, check=True)
    converted = cytomarin.convert(text, "mammal-selective")
    assert [converted.cleaned, converted.modified, converted.converted] == \
        printed.stdout.decode().splitlines()


@pytest.mark.parametrize("call, message", [
    (lambda: cytomarin.tm("hello world"),
     "'hello world' holds letters other than nucleotide codes."),
    (lambda: cytomarin.hairpin("A" * 121), "structures take oligos of up to 120 bases"),
    (lambda: cytomarin.dimer("ACGT", "ACGT", oligo_nm=-1), "the oligo concentration must be"),
    (lambda: cytomarin.design("ACGT" * 100, variant="plant"), "unknown variant 'plant'"),
    (lambda: cytomarin.design("ACGT" * 100), "give either forward and reverse"),
    (lambda: cytomarin.design("ACGT" * 100, step=True, max_length=33), "max_length is 30"),
    (lambda: cytomarin.design("ACGT" * 100, step=True, variant="mammal-selective",
                              formula="chan-hen-jac"), "plant variants only"),
])
def test_wrong_arguments_raise_value_error_with_their_message(call, message):
    with pytest.raises(ValueError, match=message.replace("(", r"\(")):
        call()


def test_specificity_counts_the_products_the_command_line_counts(tmp_path):
    # A sequence that the reference holds twice, and once more its first half.
    bases = "".join(c for c in (DATA / "plant_like_1.txt").read_text() +
                    (DATA / "plant_like_2.txt").read_text() if c in "ACGT")
    reference = tmp_path / "reference.fa"
    reference.write_text(">one\n" + bases + "\n>two\n" + "A" * 300 + bases + "\n")
    index = tmp_path / "index"
    subprocess.run([CLI, "index", str(reference), "--out", str(index)], capture_output=True,
                   check=True)
    shown = subprocess.run([CLI, "design", "--format", "json", "--step", "--specificity",
                            str(index), "--max-products", "3", "-"], input=bases.encode(),
                           capture_output=True, check=True)
    rows = json.loads(shown.stdout)
    result = cytomarin.design(bases, step=True, specificity=str(index), max_products=3)
    assert [p["products"] for p in result.pairs] == [r["products"] for r in rows]
    assert rows and all(r["products"] == 2 for r in rows)
    assert "Products in the converted genome: 2" in result.short_report
    # None makes one product only.
    assert cytomarin.design(bases, step=True, specificity=str(index)).pairs == []

    with pytest.raises(ValueError, match="holds no converted genome"):
        cytomarin.design(bases, step=True, specificity=str(tmp_path))


@pytest.mark.parametrize("options, keywords", [
    (["--step", "--strand", "both", "--flank", "250"], {"step": True, "strand": "both", "flank": 250}),
    (["--cover-target", "--flank", "250"], {"cover_target": True, "flank": 250}),
])
def test_genome_targets_give_the_rows_of_the_command_line(options, keywords, tmp_path):
    bases = "".join(c for c in (DATA / "plant_like_1.txt").read_text() +
                    (DATA / "plant_like_2.txt").read_text() if c in "ACGT")
    reference = tmp_path / "reference.fa"
    reference.write_text(">chrA\n" + "\n".join(bases[i:i + 60] for i in range(0, len(bases), 60))
                         + "\n")
    (tmp_path / "targets.bed").write_text("chrA\t600\t800\tnext\n")
    shown = subprocess.run(
        [CLI, "design", "--quiet", "--format", "json", "--genome", str(reference), "--region",
         "chrA:301-600", "--regions", str(tmp_path / "targets.bed"), "--results-dir",
         str(tmp_path / "results"), *options], capture_output=True, check=True)
    rows = json.loads(shown.stdout)
    results = cytomarin.design(genome=str(reference), regions=["chrA:301-600"],
                               regions_file=str(tmp_path / "targets.bed"), **keywords)
    assert [r.header.split()[1] for r in results] == ["chrA:301-600", "chrA:601-800"]
    assert [pair for r in results for pair in r.pairs] == rows
    assert rows and all(row["chrom"] == "chrA" for row in rows)


@pytest.mark.parametrize("keywords, message", [
    ({"genome": "x.fa", "step": True}, "genome needs targets"),
    ({"regions": ["chrA:1-500"], "step": True}, "need genome"),
    ({"genome": "x.fa", "regions": ["chrA:1-500"], "cover_target": True}, "flank of at least 30"),
    ({"genome": "x.fa", "regions": ["chrA:1-500"], "cover_target": True, "flank": 100,
      "step": True}, "give either forward and reverse"),
    ({"genome": "/nonexistent.fa", "regions": ["chrA:1-500"], "step": True},
     "cannot read the reference"),
])
def test_genome_mode_arguments_that_do_not_go_together(keywords, message):
    with pytest.raises(ValueError, match=message):
        cytomarin.design(**keywords)


def defaults(signature):
    """name: default of every parameter that has one, as written, commas inside brackets
    and parentheses kept."""
    parameters, depth, current = [], 0, ""
    for c in signature[signature.index("(") + 1:]:
        if c in ",)" and depth == 0:
            parameters.append(current)
            current = ""
            if c == ")":
                break
            continue
        depth += (c in "[(") - (c in "])")
        current += c
    found = (p.split(":", 1)[0].strip() + "=" + p.split(" = ", 1)[1].strip()
             for p in parameters if " = " in p)
    return dict(item.replace('"', "").replace("'", "").split("=", 1) for item in found)


def test_the_module_takes_the_choices_and_defaults_the_command_line_lists():
    choices = json.loads(subprocess.run([CLI, "choices"], capture_output=True, check=True,
                                        text=True).stdout)
    assert cytomarin.variants == choices["variant"]["values"]
    assert cytomarin.formulas == choices["formula"]["values"]
    assert cytomarin.strands == choices["strand"]["values"]
    assert cytomarin.assays == choices["assay"]["values"]
    module = defaults(cytomarin.design.__doc__.splitlines()[0])
    for name in ("variant", "formula", "strand", "assay"):
        assert module[name] == choices[name]["default"], name
    for name in ("mismatches", "max_product", "max_products", "flank", "pairing_limit",
                 "monovalent", "magnesium", "dntp", "oligo", "max_tm_difference", "msp_cpg",
                 "msp_non_cpg_c"):
        assert float(module[name]) == choices[name]["default"], name
    for name in ("amplicon", "tm", "probe_length", "probe_tm_gap"):
        ends = [float(end) for end in module[name].strip("()").split(",")]
        assert ends == choices[name]["default"], name


def test_the_stubs_name_the_choices_and_defaults_the_module_takes():
    stub = (Path(cytomarin.__file__).parent / "cytomarin.pyi").read_text()

    def literal(name):
        values = re.search(name + r" = Literal\[(.*?)\]", stub).group(1)
        return [v.strip().strip('"') for v in values.split(",")]

    assert literal("Variant") == cytomarin.variants
    assert literal("Formula") == cytomarin.formulas
    assert literal("Strand") == cytomarin.strands
    assert literal("Assay") == cytomarin.assays

    module = defaults(cytomarin.design.__doc__.splitlines()[0])
    stubbed = defaults(stub[stub.index("def design("):stub.index(") -> Union") + 1])
    assert module == stubbed
    assert module["strand"] == cytomarin.strands[0] and module["variant"] == cytomarin.variants[0]


def panel_pairs():
    """The test panel's rows as the dicts of Result.pairs."""
    lines = (DATA / "pool_panel.tsv").read_text().splitlines()
    heading = lines[0].split("\t")
    numbers = {"block", "genome_start", "genome_end"}
    return [{key: int(value) if key in numbers else value
             for key, value in zip(heading, line.split("\t"))} for line in lines[1:]]


def test_pool_gives_the_pools_of_the_command_line():
    pooled = subprocess.run([CLI, "pool", "--tails", "illumina", "--max-dimer-dg", "-4",
                             "--jobs", "2", str(DATA / "pool_panel.tsv")],
                            capture_output=True, text=True, check=True)
    expected = [int(line.rsplit("\t", 1)[1]) for line in pooled.stdout.splitlines()[1:]]
    result = cytomarin.pool(panel_pairs(), tails="illumina", max_dimer_dg=-4, jobs=2)
    assert result["pools"] == expected
    assert result["count"] == max(expected)
    assert result["report"] == pooled.stderr
    limited = cytomarin.pool(panel_pairs(), pools=1)
    assert limited["pools"].count(None) == 2


def test_pool_refuses_pairs_without_a_place_on_a_reference():
    pairs = cytomarin.design((DATA / "plant_like_1.txt").read_text(), step=True).pairs
    with pytest.raises(ValueError, match="pair 1: no place on a reference"):
        cytomarin.pool(pairs)
    with pytest.raises(ValueError, match="tails: give illumina"):
        cytomarin.pool(panel_pairs(), tails="nextera")


def test_known_variants_give_the_rows_of_the_command_line(tmp_path):
    chr1 = "".join(c for c in (DATA / "plant_like_1.txt").read_text() +
                   (DATA / "plant_like_2.txt").read_text() if c in "ACGT")
    (tmp_path / "ref.fa").write_text(f">chr1\n{chr1}\n")
    variants = "".join(f"chr1\t{p}\t.\t{chr1[p - 1]}\t{'G' if chr1[p - 1] != 'G' else 'A'}"
                       f"\t.\tPASS\tAF=0.{p % 3}\n" for p in range(150, 1100, 17))
    (tmp_path / "v.vcf").write_text(
        "##fileformat=VCFv4.2\n##contig=<ID=chr1>\n"
        "##INFO=<ID=AF,Number=A,Type=Float,Description=\"AF\">\n"
        "#CHROM\tPOS\tID\tREF\tALT\tQUAL\tFILTER\tINFO\n" + variants)
    subprocess.run("bcftools view -Oz -o v.vcf.gz v.vcf && bcftools index -t v.vcf.gz",
                   shell=True, cwd=tmp_path, check=True)
    options = ["--genome", str(tmp_path / "ref.fa"), "--region", "chr1:101-1100", "--step",
               "--variant", "mammal-selective", "--snps", str(tmp_path / "v.vcf.gz")]
    rows = json.loads(subprocess.run([CLI, "design", "--quiet", "--format", "json", *options,
                                      "--results-dir", str(tmp_path / "r")],
                                     capture_output=True, text=True, check=True).stdout)
    results = cytomarin.design(genome=str(tmp_path / "ref.fa"), regions=["chr1:101-1100"],
                               step=True, variant="mammal-selective",
                               snps=str(tmp_path / "v.vcf.gz"), quiet=True)
    pairs = [pair for result in results for pair in result.pairs]
    assert rows and [(p["forward"], p["snps_forward"], p["snps_reverse"], p["snp_sites"])
                     for p in pairs] == [(r["forward"], r["snps_forward"], r["snps_reverse"],
                                          r["snp_sites"]) for r in rows]
    with pytest.raises(ValueError, match="snps need genome"):
        cytomarin.design("ACGT" * 200, step=True, snps=str(tmp_path / "v.vcf.gz"))
