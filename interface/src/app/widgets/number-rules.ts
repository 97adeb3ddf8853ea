// The one rule for numbers people type: a range, whether the number must be whole or is
// rounded to one, and the sentence that says what to enter. Fields check their text against a
// rule and store nothing that fails it; a backup import clamps into the same ranges.

import { amountStyle, groupedAmount, readAmount, type AmountStyle } from '../../engine/amount-text';
import { displayCurrencyCode } from '../../engine/money-format';
import { MAX_UNITS, quotedFigure } from '../../model/figure-limits';

/** What a numeric field accepts; a bound marked exclusive is itself refused. */
export interface NumberRule {
  min: number;
  max: number;
  minExclusive?: boolean;
  maxExclusive?: boolean;
  whole?: boolean;
  /** An amount of money: typed and shown grouped, in the home currency's usual style. */
  money?: boolean;
  /** The typed number is rounded to a whole one (halves upward) before the range applies; 2031.5 is stored as 2032. */
  round?: boolean;
  /** A number below the minimum is stored as the minimum instead of being refused (a loan of −3 months runs 1). */
  raiseToMin?: boolean;
  /** One line telling what to enter, shown while the text fails the rule. */
  reason: string;
}

export type NumberCheck = { ok: true; value: number } | { ok: false; reason: string };

/** A bound as prose: grouped digits and a true minus sign. */
const shown = quotedFigure;

/**
 * Ages of a person, in years; a fraction counts (claiming at 66.5 is a real choice). A
 * retirement age below the current one stays allowed: people who have already retired use it.
 */
export const AGE: NumberRule = { min: 18, max: 110, reason: 'Enter an age between 18 and 110.' };

/** The age the plan runs to: above the current age, at most 120. */
export function planToAge(currentAge: number): NumberRule {
  const above = Number.isFinite(currentAge) ? Math.floor(currentAge) : AGE.min;
  return { min: above, minExclusive: true, max: 120, whole: true, reason: `Enter an age above ${shown(above)}, up to 120.` };
}

/** Yearly returns and inflation, in percent. */
export const RETURN_PERCENT: NumberRule = {
  min: -50,
  max: 50,
  reason: `Enter a percentage between ${shown(-50)} and 50.`,
};

/** Shares of a whole, in percent: volatility, tax. */
export const PERCENT: NumberRule = { min: 0, max: 100, reason: 'Enter a percentage between 0 and 100.' };

/** A retirement phase's spending against the base; the first years often spend more than it. */
export const PHASE_PERCENT: NumberRule = { min: 0, max: 300, reason: 'Enter a percentage between 0 and 300.' };

/** An amount where a negative one has no meaning. */
export const MONEY: NumberRule = { min: 0, max: MAX_UNITS, money: true, reason: `Enter an amount between 0 and ${shown(MAX_UNITS)}.` };

/** An amount that may be negative, such as a one-time event or a balance. */
export const SIGNED_MONEY: NumberRule = {
  min: -MAX_UNITS,
  max: MAX_UNITS,
  money: true,
  reason: `Enter an amount between ${shown(-MAX_UNITS)} and ${shown(MAX_UNITS)}.`,
};

/** An exchange rate: what one unit is worth in the home currency. */
export const RATE: NumberRule = {
  min: 0,
  minExclusive: true,
  max: 1e6,
  maxExclusive: true,
  reason: `Enter a rate above 0 and below ${shown(1e6)}.`,
};

/** An exchange rate where 0 stands for "no rate yet". */
export const RATE_OR_ZERO: NumberRule = {
  min: 0,
  max: 1e6,
  maxExclusive: true,
  reason: `Enter a rate below ${shown(1e6)}, or 0 for no rate yet.`,
};

/** A calendar year; a fraction typed is rounded to its year. */
export const YEAR: NumberRule = { min: 1900, max: 9999, round: true, reason: 'Enter a year between 1900 and 9999.' };

/** A whole count between two bounds, such as a number of simulated futures. */
export function wholeCount(min: number, max: number): NumberRule {
  return { min, max, whole: true, reason: `Enter a whole number between ${shown(min)} and ${shown(max)}.` };
}

// Plain decimal text with an optional exponent; Number() alone would also take "0x10", " " and "Infinity".
const NUMBER_TEXT = /^[+-]?(\d+(\.\d*)?|\.\d+)(e[+-]?\d+)?$/i;

/** True when the value lies inside the rule. */
export function withinRule(value: number, rule: NumberRule): boolean {
  if (!Number.isFinite(value)) return false;
  if ((rule.whole || rule.round) && !Number.isInteger(value)) return false;
  if (rule.minExclusive ? value <= rule.min : value < rule.min) return false;
  return rule.maxExclusive ? value < rule.max : value <= rule.max;
}

/** The style money fields read and write amounts in: the home currency's. */
export function homeAmountStyle(): AmountStyle {
  return amountStyle(displayCurrencyCode());
}

/** A value as its field shows it while not being edited; money grouped in the home style. */
export function fieldText(value: number, rule: NumberRule): string {
  return rule.money ? groupedAmount(value, homeAmountStyle()) : String(value);
}

/** Reads typed text as a number the rule accepts, or says what to enter instead. */
export function checkNumber(text: string, rule: NumberRule): NumberCheck {
  if (rule.money) return checkMoney(text, rule, homeAmountStyle());
  const trimmed = text.trim().replace(/^\u2212/, '-');
  const typed = NUMBER_TEXT.test(trimmed) ? Number(trimmed) : Number.NaN;
  const rounded = rule.round ? Math.round(typed) : typed;
  const value = rule.raiseToMin && rounded < rule.min ? rule.min : rounded;
  if (!withinRule(value, rule)) return { ok: false, reason: rule.reason };
  // "-0" is stored as 0.
  return { ok: true, value: value === 0 ? 0 : value };
}

/** Reads typed money in the style; the reason names the range in the same style. */
export function checkMoney(text: string, rule: NumberRule, style: AmountStyle): NumberCheck {
  const value = readAmount(text, style) ?? Number.NaN;
  if (!withinRule(value, rule)) {
    return { ok: false, reason: `Enter an amount between ${groupedAmount(rule.min, style)} and ${groupedAmount(rule.max, style)}.` };
  }
  return { ok: true, value: value === 0 ? 0 : value };
}
