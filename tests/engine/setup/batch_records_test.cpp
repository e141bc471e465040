#include "engine/setup/batch_records.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

TEST(BatchRecords, HeadersAndBodiesAsTheRunsCutThem) {
    BatchRecordReader reader(">first one\r\nacgt\r\nAC\r\n\r\n>second\r\nggcc\r\n");
    const BatchRecord first = *reader.next();
    EXPECT_EQ(first.header, ">first one");
    EXPECT_EQ(first.body, "ACGT\r\nAC\r\n\r\n");
    const BatchRecord second = *reader.next();
    EXPECT_EQ(second.header, ">SECOND");  // later headers come upper-cased
    EXPECT_EQ(second.body, "GGCC\r\n");
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(BatchRecords, EdgeCasesOfTheHeaderRules) {
    // A record with no body line: the next ">" stands first, so the body runs on over the
    // next header; that record then comes again.
    BatchRecordReader empty_body(">a\r\n>b\r\nACGT");
    EXPECT_EQ(empty_body.next()->body, ">B\r\nACGT");
    const BatchRecord b = *empty_body.next();
    EXPECT_EQ(b.header, ">B");
    EXPECT_EQ(b.body, "ACGT");

    // Every ">" counts as a record, also inside a header.
    BatchRecordReader inside(">x>y\r\nACGT");
    EXPECT_EQ(inside.next()->body, "ACGT");
    EXPECT_EQ(inside.next(), (BatchRecord{}));
    EXPECT_EQ(inside.next(), std::nullopt);

    BatchRecordReader no_line_break(">only");
    EXPECT_EQ(no_line_break.next()->header, ">only");
}

}  // namespace
}  // namespace cytomarin
