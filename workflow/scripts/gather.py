"""Gathers the chunks of one variant, whose records are numbered where they stand in the
panel already: the rows in order, the BED lines sorted by coordinate, the amplicons in
target order, the maps, and one page with every chunk's sections."""

import shutil
from pathlib import Path

# Snakemake hands the rule's files in as `snakemake`.
inputs, outputs = snakemake.input, snakemake.output  # noqa: F821

PAGE_END = "</body>\n</html>\n"


def gather_rows():
    header, rows = None, []
    for path in inputs.tsv:
        lines = Path(path).read_text().splitlines()
        if not lines:
            continue
        header = header or lines[0]
        rows += lines[1:]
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
    for folder in inputs.maps:
        for svg in sorted(Path(folder).glob("*.svg")):
            shutil.copyfile(svg, maps / svg.name)


def gather_page():
    """The first chunk's page with every later chunk's sections before its end: the page
    one design over every target writes."""
    pages = [(Path(folder) / "page.html").read_text() for folder in inputs.maps]
    for folder, page in zip(inputs.maps, pages):
        if not page.endswith(PAGE_END):
            raise ValueError(f"{folder}/page.html does not end as a finished page")
    first = pages[0][:-len(PAGE_END)]
    later = [page[page.find("<section>"):-len(PAGE_END)] for page in pages[1:]
             if "<section>" in page]
    Path(outputs.html).write_text(first + "".join(later) + PAGE_END)


gather_rows()
gather_bed()
gather_amplicons()
gather_maps()
gather_page()
