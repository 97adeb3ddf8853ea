import { describe, expect, it, vi } from 'vitest';
import { onFirstCall } from './on-first-call';

const module = {
  async total(db: string, amounts: number[]): Promise<string> {
    return `${db}:${amounts.reduce((sum, amount) => sum + amount, 0)}`;
  },
  async refuse(): Promise<never> {
    throw new Error('the batch is already committed');
  },
};

describe('onFirstCall', () => {
  it('fetches nothing until the operation is called, then answers as the module function does', async () => {
    const load = vi.fn(async () => module);
    const total = onFirstCall(load, 'total');
    expect(load).not.toHaveBeenCalled();
    expect(await total('db', [1, 2, 3])).toBe('db:6');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('rejects with the failure of the fetch or of the function itself', async () => {
    const unreachable = onFirstCall(async (): Promise<typeof module> => {
      throw new TypeError('Importing a module script failed.');
    }, 'total');
    await expect(unreachable('db', [1])).rejects.toThrow('Importing a module script failed.');
    await expect(onFirstCall(async () => module, 'refuse')()).rejects.toThrow('the batch is already committed');
  });
});
