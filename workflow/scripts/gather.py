"""Gathers the chunks of one variant: the rows with their record numbers counted over the
whole panel, the BED lines sorted by coordinate, the amplicons in target order, the maps
renamed to their panel numbers, and one page with every chunk's records."""

import re
import shutil
from pathlib import Path

# Snakemake hands the rule's files in as `snakemake`.
inputs, outputs = snakemake.input, snakemake.output  # noqa: F821
chunk_size = int(snakemake.params.chunk_size)  # noqa: F821


def gather_rows():
    header, rows = None, []
    for k, path in enumerate(inputs.tsv):
        lines = Path(path).read_text().splitlines()
        if not lines:
            continue
        header = header or lines[0]
        for line in lines[1:]:
            record, rest = line.split("\t", 1)
            rows.append(f"{int(record) + k * chunk_size}\t{rest}")
    Path(outputs.tsv).write_text("".join(line + "\n" for line in [header or "", *rows]
                                         if line))


def gather_bed():
    lines = [line for path in inputs.bed for line in Path(path).read_text().splitlines()
             if line.strip()]

    def place(line):
        fields = line.split("\t")
        return fields[0], int(fields[1]), int(fields[2]), fields[3]

    Path(outputs.bed).write_text("".join(line + "\n" for line in sorted(lines, key=place)))


def gather_amplicons():
    with open(outputs.fasta, "w") as out:
        for path in inputs.fasta:
            out.write(Path(path).read_text())


def gather_maps():
    maps = Path(outputs.maps)
    maps.mkdir(parents=True, exist_ok=True)
    for k, folder in enumerate(inputs.maps):
        for svg in sorted(Path(folder).glob("*.svg")):
            shutil.copyfile(svg, maps / f"{int(svg.stem) + k * chunk_size:04d}.svg")


def gather_page():
    """One page: the head of the first chunk's, then every chunk's sections in order, their
    headings renumbered as the rows are."""
    head, sections = None, []
    for k, folder in enumerate(inputs.maps):
        page = Path(folder) / "page.html"
        if not page.exists():
            continue
        text = page.read_text()
        body = text.index("<body>") + len("<body>")
        head = head or text[:body]
        for section in re.findall(r"<section>.*?</section>", text, re.S):
            sections.append(re.sub(r"<h2>(\d+)\.",
                                   lambda m: f"<h2>{int(m.group(1)) + k * chunk_size}.",
                                   section, count=1))
    with open(outputs.html, "w") as out:
        out.write(head or "<!DOCTYPE html>\n<html>\n<body>")
        out.write("\n<h1>Cytomarin panel</h1>\n")
        out.write("\n".join(sections))
        out.write("\n</body>\n</html>\n")


gather_rows()
gather_bed()
gather_amplicons()
gather_maps()
gather_page()
