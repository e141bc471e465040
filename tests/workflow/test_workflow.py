"""The Snakemake workflow on a small generated reference: its gathered rows are those of
one design over every target, and a run killed in the middle, run again, ends with the
same output."""

import os
import random
import signal
import subprocess
import time
from pathlib import Path

CLI = os.environ["CYTOMARIN_CLI"]
SNAKEFILE = os.environ["CYTOMARIN_SNAKEFILE"]
DESIGN = ["--step", "--strand", "both", "--flank", "200", "--mismatches", "2",
          "--max-product", "1000", "--max-products", "1"]


def make_panel(folder, targets=40, chunk_size=5):
    random.seed(11)
    with open(folder / "reference.fa", "w") as out:
        for k in range(4):
            out.write(f">chr{k + 1}\n")
            bases = "".join(random.choices("ACGT", weights=(31, 19, 19, 31), k=100_000))
            out.write("\n".join(bases[i:i + 60] for i in range(0, len(bases), 60)) + "\n")
    with open(folder / "targets.bed", "w") as out:
        # A track line and a header line name no targets.
        out.write("track name=panel\nchrom\tstart\tend\tname\n")
        for t in range(targets):
            start = random.randrange(500, 95_000)
            out.write(f"chr{t % 4 + 1}\t{start}\t{start + 800}\ttarget{t + 1}\n")
    (folder / "config.yaml").write_text(
        "reference: reference.fa\ntargets: targets.bed\nout: panel\nindex: panel/index\n"
        f"cli: {CLI}\nchunk_size: {chunk_size}\nthreads: 1\n")


def snakemake(folder, **popen):
    command = ["snakemake", "-s", SNAKEFILE, "--configfile", "config.yaml", "--cores", "2",
               "--rerun-incomplete", "-q"]
    return subprocess.Popen(command, cwd=folder, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, **popen)


def finished(process):
    _, err = process.communicate(timeout=600)
    assert process.returncode == 0, err


def single_run(folder, *outputs):
    """One design over every target, with the index the workflow made: its rows."""
    return subprocess.run(
        [CLI, "design", "--quiet", "--genome", "reference.fa", "--regions", "targets.bed",
         *DESIGN, "--specificity", "panel/index", "--format", "tsv", "--results-dir", "single",
         *outputs],
        cwd=folder, capture_output=True, text=True, check=True).stdout


def test_a_choice_the_command_line_does_not_know_stops_before_any_job(tmp_path):
    make_panel(tmp_path, targets=1)
    with open(tmp_path / "config.yaml", "a") as config:
        config.write("variants: [plant]\n")
    process = snakemake(tmp_path)
    _, err = process.communicate(timeout=120)
    assert process.returncode != 0
    assert "variants: 'plant' is not a variant; one of plant-selective, " in err
    assert not (tmp_path / "panel").exists()


def test_the_gathered_panel_is_one_design_over_every_target(tmp_path):
    make_panel(tmp_path)
    started = time.monotonic()
    finished(snakemake(tmp_path))
    print(f"workflow: {time.monotonic() - started:.1f} s")
    panel = tmp_path / "panel" / "plant-selective"
    rows = (panel / "pairs.tsv").read_text()
    assert rows == single_run(tmp_path, "--bed", "single.bed", "--html", "single.html",
                              "--map", "single_maps")
    assert rows.count("\n") > 40
    # Each chunk was designed once, its records numbered where they stand in the panel:
    # the page and the maps are those of one design, the BED lines its lines sorted.
    assert (panel / "panel.html").read_text() == (tmp_path / "single.html").read_text()
    single_maps = {p.name: p.read_text() for p in (tmp_path / "single_maps").glob("*.svg")}
    assert {p.name: p.read_text() for p in (panel / "maps").glob("*.svg")} == single_maps
    single_bed = (tmp_path / "single.bed").read_text().splitlines()
    logs = list((tmp_path / "panel" / "logs" / "design" / "plant-selective").glob("*.log"))
    assert len(logs) == 8
    for log in logs:
        assert log.read_text().count("info: Specificity:") == 1, log

    # The BED lines sorted by coordinate, the amplicons and maps of every record, the page
    # with a section per record, the summary counting the rows.
    bed = [line.split("\t") for line in (panel / "pairs.bed").read_text().splitlines()]
    assert len(bed) == 3 * (rows.count("\n") - 1)
    assert bed == sorted(bed, key=lambda f: (f[0], int(f[1]), int(f[2]), f[3]))
    assert sorted(bed) == sorted(line.split("\t") for line in single_bed)
    assert (panel / "amplicons.fa").read_text().count(">") == rows.count("\n") - 1
    records = {line.split("\t")[0] for line in rows.splitlines()[1:]}
    assert {p.stem.lstrip("0") for p in (panel / "maps").glob("*.svg")} >= records
    assert (panel / "panel.html").read_text().count("<section>") == 40
    summary = (tmp_path / "panel" / "summary.tsv").read_text().splitlines()
    strand = rows.splitlines()[0].split("\t").index("strand")
    top = sum(1 for line in rows.splitlines()[1:] if line.split("\t")[strand] == "+")
    assert summary[1].split("\t") == ["plant-selective", "40", str(len(records)), str(top),
                                      str(rows.count("\n") - 1 - top)]


def test_a_run_killed_in_the_middle_finishes_the_same_when_run_again(tmp_path):
    make_panel(tmp_path, chunk_size=2)
    chunks = tmp_path / "panel" / "chunks" / "plant-selective"
    process = snakemake(tmp_path, start_new_session=True)
    while not (chunks.exists() and any(chunks.glob("*.tsv"))):
        assert process.poll() is None, process.stderr.read()
        time.sleep(0.05)
    os.killpg(process.pid, signal.SIGTERM)
    process.communicate(timeout=120)
    assert not (tmp_path / "panel" / "plant-selective" / "pairs.tsv").exists()

    finished(snakemake(tmp_path))
    assert (tmp_path / "panel" / "plant-selective" / "pairs.tsv").read_text() == \
        single_run(tmp_path)


def test_a_pooled_panel_keeps_the_first_pair_of_each_target_in_its_pools(tmp_path):
    make_panel(tmp_path, targets=10)
    with open(tmp_path / "config.yaml", "a") as config:
        config.write("specificity: false\npool: true\ntails: illumina\n")
    finished(snakemake(tmp_path))
    panel = tmp_path / "panel" / "plant-selective"
    rows = (panel / "pairs.tsv").read_text().splitlines()
    first_rows = {}
    for line in rows[1:]:
        first_rows.setdefault(line.split("\t")[0], line)
    pooled = (panel / "pooled.tsv").read_text().splitlines()
    assert pooled[0] == rows[0] + "\tpool"
    assert [line.rsplit("\t", 1)[0] for line in pooled[1:]] == list(first_rows.values())
    pools = {line.rsplit("\t", 1)[1] for line in pooled[1:]}
    assert "" not in pools
    assert (panel / "pools.txt").read_text().splitlines()[-1].startswith(f"Pools: {len(pools)} ")
    order = (panel / "order.csv").read_text().splitlines()
    assert order[0] == "Well Position,Name,Sequence"
    assert len([line for line in order[1:] if line]) == 2 * len(first_rows)
    summary = (tmp_path / "panel" / "summary.tsv").read_text().splitlines()
    assert summary[0].endswith("\tpools")
    assert summary[1].endswith(f"\t{len(pools)}")
