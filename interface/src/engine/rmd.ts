// Required minimum distributions from traditional (pre-tax) savings.

/** The age distributions start for someone born in the given year. */
export function rmdStartAge(birthYear: number): number {
  if (birthYear <= 1950) return 72;
  if (birthYear <= 1959) return 73;
  return 75;
}

/**
 * The balance divisor at an age: a straight line through 24.6 at 75, falling 0.785 a year,
 * never below 2. It stays anchored at 75 for those who start at 72 or 73.
 */
export function rmdDivisor(age: number): number {
  return Math.max(2, 24.6 - (age - 75) * 0.785);
}
