/*
 * Checks two programs that price a quantity by slabs, comparing what they print with text built by
 * two small helpers. Both sides of each slab bound have a case, so a bound shifted by one changes
 * a result. The slabs apply differently: the bill charges each unit at the rate of its own slab,
 * while the commission applies one rate to all the sales.
 */
#include "dialogue.hpp"

namespace {

std::string bill(const std::string& amount) { return "Enter units: \nYour bill is: " + amount + "\n"; }
std::string commission(const std::string& sales, const std::string& amount) {
    return "Enter Sales: \nThe Commission for sales of " + sales + " products is: " + amount + "\n";
}

}  // namespace

// Units cost 5 up to 100, 10 up to 200, 15 up to 300 and 20 beyond, so 150 units give 100 * 5 + 50
// * 10 = 1000. Above 300 the bill equals 20 * units - 3000, kept to 32 bits: 107374332 units give
// 2147483640, and one more wraps to a negative bill.
DIALOGUES(electricity_bill, {
    {"zero_units", "0\n", bill("0")},
    {"one_unit", "1\n", bill("5")},
    {"first_slab_bound", "100\n", bill("500")},
    {"second_slab_starts", "101\n", bill("510")},
    {"second_slab", "150\n", bill("1000")},
    {"second_slab_bound", "200\n", bill("1500")},
    {"third_slab_starts", "201\n", bill("1515")},
    {"third_slab", "250\n", bill("2250")},
    {"third_slab_bound", "300\n", bill("3000")},
    {"fourth_slab_starts", "301\n", bill("3020")},
    {"fourth_slab", "400\n", bill("5000")},
    {"thousand_units", "1000\n", bill("17000")},
    {"negative_units", "-10\n", bill("-50")},
    {"largest_bill_that_fits", "107374332\n", bill("2147483640")},
    {"beyond_range_wraps", "107374333\n", bill("-2147483636")},
    {"largest_int_wraps", "2147483647\n", bill("-3020")},
    {"units_beyond_range_read_as_largest", "2147483648\n", bill("-3020")},
    {"smallest_int_wraps", "-2147483648\n", bill("-2147483648")},
    {"not_a_number_counts_as_zero", "abc\n", bill("0")},
    {"empty_input", "", bill("0")},
});

// The rate is 2.5, 4.5, 6.25, 8 and 9.25 for sales from 1 up to 20, 40, 60, 80 and 100, and 11 for
// anything else. It jumps at a bound: 20 products earn 50, but 21 earn 21 * 4.5 = 94.5.
DIALOGUES(sales_commission, {
    {"one_product", "1\n", commission("1", "2.5")},
    {"first_slab_bound", "20\n", commission("20", "50")},
    {"second_slab_starts", "21\n", commission("21", "94.5")},
    {"second_slab_bound", "40\n", commission("40", "180")},
    {"third_slab_starts", "41\n", commission("41", "256.25")},
    {"third_slab_bound", "60\n", commission("60", "375")},
    {"fourth_slab_starts", "61\n", commission("61", "488")},
    {"fourth_slab_bound", "80\n", commission("80", "640")},
    {"fifth_slab_starts", "81\n", commission("81", "749.25")},
    {"fifth_slab_bound", "100\n", commission("100", "925")},
    {"above_hundred", "101\n", commission("101", "1111")},
    {"zero_takes_top_rate", "0\n", commission("0", "0")},
    {"negative_takes_top_rate", "-5\n", commission("-5", "-55")},
    {"exponent_form", "123456\n", commission("123456", "1.35802e+06")},
    // 67109251 in single precision is 67109248.
    {"rounded_to_single_precision", "6100841\n", commission("6100841", "6.71092e+07")},
    // 25 * 0.44 * 50332681 is 553659491, held as 553659520. Only the commission is
    // rounded to single precision: the rate 0.44 held in single precision
    // (0.439999998), or the sales held in single precision (50332680), would give
    // 553659456, written 5.53659e+08.
    {"only_the_commission_in_single_precision", "50332681\n", commission("50332681", "5.5366e+08")},
    {"largest_int_no_wrap", "2147483647\n", commission("2147483647", "2.36223e+10")},
    {"sales_beyond_range_read_as_largest", "2147483648\n", commission("2147483647", "2.36223e+10")},
    {"smallest_int_no_wrap", "-2147483648\n", commission("-2147483648", "-2.36223e+10")},
    {"not_a_number_counts_as_zero", "abc\n", commission("0", "0")},
    {"empty_input", "", commission("0", "0")},
});
