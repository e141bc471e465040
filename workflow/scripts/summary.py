"""The panel in numbers: per variant the targets, the targets with a pair, and the pairs
on each strand."""

import csv
from pathlib import Path

inputs, output = snakemake.input, snakemake.output[0]  # noqa: F821
variants = snakemake.params.variants  # noqa: F821
targets = int(snakemake.params.targets)  # noqa: F821

lines = ["variant\ttargets\ttargets_with_a_pair\tpairs_top\tpairs_bottom"]
for variant, path in zip(variants, inputs.tsv):
    with open(path) as rows_file:
        rows = list(csv.DictReader(rows_file, delimiter="\t", quoting=csv.QUOTE_NONE))
    with_pair = len({row["record"] for row in rows})
    top = sum(1 for row in rows if row["strand"] == "+")
    lines.append(f"{variant}\t{targets}\t{with_pair}\t{top}\t{len(rows) - top}")
Path(output).write_text("\n".join(lines) + "\n")
