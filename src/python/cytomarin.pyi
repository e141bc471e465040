"""Cytomarin: PCR primer pairs for bisulfite sequencing."""

from typing import Any, Literal, Optional, TypedDict, Union

Variant = Literal["plant-selective", "plant-nonselective", "mammal-selective", "mammal-nonselective"]
Formula = Literal["none", "wetmur-sninsky", "bolton-mccarthy-rychlik", "wallace-ikatura", "chan-hen-jac", "nearest-neighbor"]
Strand = Literal["top", "bottom", "both"]
Assay = Literal["bsp", "msp"]
SaltCorrection = Literal["santalucia", "owczarzy"]

variants: list[str]
formulas: list[str]
strands: list[str]
assays: list[str]
salt_corrections: list[str]

class Pair(TypedDict, total=False):
    """A reported pair: the fields of a row of `cytomarin-cli design --format json`; the
    tm_*_low and tm_*_high fields under the nearest-neighbor formula only, the *_dg fields
    (kcal/mol at 37 °C, None without such a structure) with a structure filter only, the
    probe fields with probe=True only."""
    record: int
    header: str
    block: int
    forward: str
    reverse: str
    forward_length: int
    reverse_length: int
    tm_forward: float
    tm_reverse: float
    forward_from: int
    forward_to: int
    reverse_from: int
    reverse_to: int
    amplicon_length: int
    strand: Literal["+", "-"]
    chrom: Optional[str]
    genome_start: Optional[int]
    genome_end: Optional[int]
    cg: int
    chg: int
    chh: int
    products: Optional[int]
    tm_forward_low: float
    tm_forward_high: float
    tm_reverse_low: float
    tm_reverse_high: float
    hairpin_dg: Optional[float]
    dimer_dg: Optional[float]
    end_dimer_dg: Optional[float]
    probe: str
    probe_start: int
    probe_tm: float
    snps_forward: int
    snps_reverse: int
    snp_sites: int

class Result:
    """What a design found for one sequence or one record."""
    @property
    def record(self) -> int: ...
    @property
    def header(self) -> str: ...
    @property
    def pairs(self) -> list[Pair]: ...
    @property
    def short_report(self) -> str: ...
    @property
    def long_report(self) -> str: ...
    @property
    def messages(self) -> list[tuple[str, str]]:
        """(kind, text): kind is "plain", "information", "warning" or "error"."""
        ...
    @property
    def explain(self) -> Optional[list[dict[str, Any]]]:
        """With explain=True, per design (strand, and window of option B): the candidates
        each search considered and removed by each rule, then the pairs; None otherwise."""
        ...
    def map_svg(self) -> str:
        """The amplicon map: primers, amplicons, methylation sites and CpG islands, as SVG."""
        ...

class Conversion:
    @property
    def cleaned(self) -> str: ...
    @property
    def modified(self) -> str: ...
    @property
    def converted(self) -> str: ...

class Structure:
    @property
    def dg(self) -> float:
        """kcal/mol at the temperature of the search"""
    @property
    def tm(self) -> float:
        """degrees Celsius"""
    @property
    def structure(self) -> list[str]:
        """the drawing, line by line"""

def design(
    text: str = "",
    *,
    variant: Variant = "plant-selective",
    forward: Optional[tuple[int, int]] = None,
    reverse: Optional[tuple[int, int]] = None,
    step: bool = False,
    formula: Formula = "none",
    salt: Optional[float] = None,
    primer: Optional[float] = None,
    max_length: Optional[Literal[30, 35, 40]] = None,
    filters_off: bool = False,
    pairing_limit: Union[float, str] = 45.0,
    results_dir: Optional[str] = None,
    jobs: int = 1,
    strand: Strand = "top",
    specificity: Optional[str] = None,
    mismatches: int = 2,
    max_product: int = 1000,
    max_products: int = 1,
    genome: Optional[str] = None,
    regions: list[str] = [],
    regions_file: Optional[str] = None,
    flank: int = 0,
    cover_target: bool = False,
    quiet: bool = False,
    monovalent: float = 50.0,
    magnesium: float = 1.5,
    dntp: float = 0.6,
    oligo: float = 50.0,
    salt_correction: SaltCorrection = "santalucia",
    amplicon: tuple[int, int] = (150, 500),
    tm: tuple[float, float] = (50.0, 75.0),
    max_tm_difference: float = 5.0,
    max_hairpin_tm: Optional[float] = None,
    max_dimer_tm: Optional[float] = None,
    probe: bool = False,
    probe_length: tuple[int, int] = (18, 35),
    probe_tm_gap: tuple[float, float] = (6.0, 10.0),
    explain: bool = False,
    assay: Assay = "bsp",
    msp_cpg: int = 1,
    msp_non_cpg_c: int = 3,
    snps: Optional[str] = None,
    min_af: float = 0.01,
    af_tag: str = "AF",
) -> Union[Result, list[Result]]:
    """Design primer pairs: option A with `forward` and `reverse` (FROM, TO), option B
    with `step=True`, on the given strand, its reverse complement or both. Salt in mol/L, primer in mmol/L. A text with header lines (">")
    gives a list of Results, one per record; with `results_dir` its result files are
    written there. With `specificity`, the folder `cytomarin-cli index` prepared, each
    pair is checked against the converted genome first: binding sites with at most
    `mismatches` mismatches (none in the 3' end's three bases), products up to
    `max_product` bases, at most `max_products` per pair; each pair's dict has its
    "products". Genome mode: `genome` (a FASTA reference, plain or bgzip-compressed)
    with targets in `regions` ("CHR:FROM-TO", 1-based) or a BED `regions_file`, each
    designed with `flank` bases on both sides (`cover_target=True`: option A on the
    flanks, so every amplicon covers its target), gives a list of Results. `quiet=True`
    leaves the start notifications out of the reports. `pairing_limit` is a number, or a
    text read as a person typed it, where a ratio is first compared. `explain=True` fills
    each Result's `explain`: why its designs found the pairs they found. `assay="msp"`
    (mammal variants) designs sets of a methylated and an unmethylated pair over the same
    CG sites: each pair's dict gains "assay" ("msp-m" or "msp-u") and "set". `snps` (genome
    mode: an indexed VCF or BCF) keeps common variants (from `min_af`, by the `af_tag` INFO
    tag or the genotypes) away from the primers' last 5 bases at the 3' end; each pair's
    dict gains "snps_forward", "snps_reverse" and "snp_sites". Raises ValueError with the
    design's message when it fails."""
    ...

def convert(text: str, variant: Variant = "plant-selective") -> Conversion:
    """Clean a sequence and convert it as bisulfite would."""
    ...

def tm(
    oligo: str,
    *,
    formula: Formula = "none",
    salt: Optional[float] = None,
    primer: Optional[float] = None,
    monovalent: float = 50.0,
    magnesium: float = 1.5,
    dntp: float = 0.6,
    oligo_nm: float = 50.0,
    salt_correction: SaltCorrection = "santalucia",
) -> Union[float, tuple[float, float]]:
    """Melting temperature of an oligo, 5' to 3', in degrees Celsius. Under the
    nearest-neighbor formula (monovalent, magnesium and dntp in mmol/L, oligo_nm in nmol/L)
    the lowest and highest over the forms of a degenerate oligo. Raises ValueError for
    letters other than nucleotide codes and for impossible reactions."""
    ...

def hairpin(
    oligo: str,
    *,
    temperature: float = 37.0,
    monovalent: float = 50.0,
    magnesium: float = 1.5,
    dntp: float = 0.6,
    oligo_nm: float = 50.0,
) -> Optional[Structure]:
    """The most stable hairpin of an oligo by nearest-neighbour thermodynamics (ΔG at
    temperature, degrees Celsius), or None. Raises ValueError for letters other than
    nucleotide codes, oligos over 120 bases and impossible reactions."""
    ...

def dimer(
    first: str,
    second: str,
    *,
    end: bool = False,
    temperature: float = 37.0,
    monovalent: float = 50.0,
    magnesium: float = 1.5,
    dntp: float = 0.6,
    oligo_nm: float = 50.0,
) -> Optional[Structure]:
    """The most stable duplex of two oligos, both 5' to 3', by nearest-neighbour
    thermodynamics; with end=True only duplexes that pair the first's 3'-terminal base.
    None without any. Raises ValueError as hairpin does."""
    ...

class Pools(TypedDict):
    pools: list[Optional[int]]
    count: int
    first_fit: int
    lower_bound: int
    report: str

def pool(
    pairs: list[Pair],
    *,
    pools: Optional[int] = None,
    max_pool_size: Optional[int] = None,
    min_distance: int = 100,
    max_dimer_dg: float = -7.0,
    dimer_temperature: float = 37.0,
    monovalent: float = 50.0,
    magnesium: float = 1.5,
    dntp: float = 0.6,
    oligo_nm: float = 50.0,
    tails: str = "none",
    jobs: int = 1,
) -> Pools:
    """Assign pairs designed in genome mode (Result.pairs) to pools for one-tube PCR, as
    `cytomarin-cli pool` does: no two amplicons of a pool within min_distance bases, no two
    oligos of different pairs (tails included: "illumina", "none" or "FWD,REV") with a 3'-end
    dimer more stable than max_dimer_dg kcal/mol at dimer_temperature. "pools" gives each
    pair's pool from 1 (None where the limits left it none), "report" the pool report.
    Raises ValueError for pairs without a place on a reference and refused choices."""
    ...
