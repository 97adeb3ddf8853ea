// The colour classes a figure or text can take.

/** Good, warning, bad or muted text. */
export type Tone = 'good' | 'warn' | 'bad' | 'muted';
