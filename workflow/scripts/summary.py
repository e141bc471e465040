"""The panel in numbers: per variant the targets, the targets with a pair, the pairs on
each strand, and, when the panel was pooled, the pools."""

import csv
from pathlib import Path

inputs, output = snakemake.input, snakemake.output[0]  # noqa: F821
variants = snakemake.params.variants  # noqa: F821
targets = int(snakemake.params.targets)  # noqa: F821


def rows_of(path):
    with open(path) as rows_file:
        return list(csv.DictReader(rows_file, delimiter="\t", quoting=csv.QUOTE_NONE))


pooled = list(inputs.pooled)
lines = ["variant\ttargets\ttargets_with_a_pair\tpairs_top\tpairs_bottom" +
         ("\tpools" if pooled else "")]
for k, (variant, path) in enumerate(zip(variants, inputs.tsv)):
    rows = rows_of(path)
    with_pair = len({row["record"] for row in rows})
    top = sum(1 for row in rows if row["strand"] == "+")
    line = f"{variant}\t{targets}\t{with_pair}\t{top}\t{len(rows) - top}"
    if pooled:
        line += f"\t{len({row['pool'] for row in rows_of(pooled[k]) if row['pool']})}"
    lines.append(line)
Path(output).write_text("\n".join(lines) + "\n")
