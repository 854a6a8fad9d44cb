#pragma once

#include "core/Result.h"
#include "payroll/Paycheck.h"
#include "payroll/PayrollSettings.h"

namespace braidmere {

// Computes one paycheck in one ordered pass: the gross (hours x rate + overtime x rate x 1.5, a flat
// paycheck taking hours 1 and overtime 0) to whole cents; Medicare and Social Security from the gross
// before that rounding, each to whole cents; the allowance total (one allowance x dependents); the wage
// subject to withholding (gross less allowances, 0 when not above zero); the federal tax from the
// withholding tables; the deduction total of the seven rounded deductions (Medicare, miscellaneous, state,
// city, Social Security, medical, additional tax); and net pay = gross - (federal tax + deductions).
// Whole cents round half away from zero, the federal tax half up.
//
// Refused, with the message the user sees: no employee, an empty "From" or "To" date, no hours, no pay
// schedule in the settings, a schedule the tables do not know, no filing status, an amount beyond what a
// row holds, and a net pay below zero (deductions and withholding above the gross), naming the figures.
Result<PaycheckAmounts> ComputePaycheck(const PaycheckInput& input, const PayrollSettings& settings);

} // namespace braidmere
