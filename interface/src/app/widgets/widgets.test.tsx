// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { useState } from 'preact/hooks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Card, Chart, confirmAction, NumberField, SelectField, StatusLine, Tile, Tiles } from '.';
import { AGE, planToAge, YEAR } from './number-rules';
import { failedStatus, okStatus } from './status';

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

/** A field over a stored value that takes every delivered change, as a page does. */
function StoredAge({ initial, changes }: { initial: number; changes: number[] }) {
  const [value, setValue] = useState(initial);
  return (
    <NumberField
      label="Age"
      rule={AGE}
      value={value}
      onChange={(v) => {
        changes.push(v);
        setValue(v);
      }}
    />
  );
}

describe('NumberField', () => {
  it('stores only text inside its rule and shows the reason for the rest', () => {
    const changes: number[] = [];
    render(<StoredAge initial={47} changes={changes} />);
    const input = screen.getByLabelText('Age') as HTMLInputElement;
    for (const text of ['', '-5', '200', '66.5', '61', '6', '62']) fireEvent.input(input, { target: { value: text } });
    expect(changes).toEqual([66.5, 61, 62]);

    fireEvent.input(input, { target: { value: '' } });
    expect(input.getAttribute('aria-invalid')).toBe('true');
    const reason = document.getElementById(input.getAttribute('aria-describedby')!)!;
    expect(reason.textContent).toBe('Enter an age between 18 and 110.');
    // The emptied text stays under the cursor; the stored value is untouched.
    expect(input.value).toBe('');
    expect(changes).toEqual([66.5, 61, 62]);

    // The reason is not part of the field's name.
    expect(screen.getByLabelText('Age')).toBe(input);
    fireEvent.input(input, { target: { value: '63' } });
    expect(input.getAttribute('aria-invalid')).toBe('false');
    expect(screen.queryByText('Enter an age between 18 and 110.')).toBeNull();
  });

  it('shows a new value from outside in place of invalid text, and a stored value outside the rule as invalid', () => {
    function Harness({ value }: { value: number }) {
      return <NumberField label="Plan to age" rule={planToAge(47)} value={value} onChange={() => {}} />;
    }
    const view = render(<Harness value={95} />);
    const input = screen.getByLabelText('Plan to age') as HTMLInputElement;
    fireEvent.input(input, { target: { value: '40' } });
    expect(screen.getByText('Enter an age above 47, up to 120.')).toBeTruthy();
    view.rerender(<Harness value={90} />);
    expect([input.value, input.getAttribute('aria-invalid')]).toEqual(['90', 'false']);

    view.rerender(<Harness value={100000} />);
    expect([input.value, input.getAttribute('aria-invalid')]).toEqual(['100000', 'true']);
    view.rerender(<Harness value={Number.NaN} />);
    expect([input.value, input.getAttribute('aria-invalid')]).toEqual(['', 'true']);
  });
});

describe('NumberField, optional', () => {
  it('shows no number as empty text under its hint and stores emptied text as none', () => {
    const changes: (number | null)[] = [];
    function StoredYear() {
      const [value, setValue] = useState<number | null>(null);
      const store = (next: number | null) => {
        changes.push(next);
        setValue(next);
      };
      return <NumberField label="By year" rule={YEAR} optional placeholder="2028" value={value} onChange={store} />;
    }
    render(<StoredYear />);
    const input = screen.getByLabelText('By year') as HTMLInputElement;
    expect([input.value, input.placeholder, input.getAttribute('aria-invalid')]).toEqual(['', '2028', 'false']);
    for (const text of ['2028', '20', '', '1800', '2030']) fireEvent.input(input, { target: { value: text } });
    expect(changes).toEqual([2028, null, 2030]);
    expect(input.getAttribute('aria-invalid')).toBe('false');
  });
});

describe('SelectField', () => {
  it('hands the chosen option value to the handler', () => {
    const onChange = vi.fn();
    const options = [['USD', 'USD — US dollar $'], ['GBP', 'GBP — British pound £']] as const;
    render(<SelectField label="Currency" value="USD" options={options} onChange={onChange} />);
    fireEvent.change(screen.getByLabelText('Currency'), { target: { value: 'GBP' } });
    expect(onChange).toHaveBeenCalledWith('GBP');
  });
});

describe('status line', () => {
  it('is one polite region that says in words how the last action went', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const view = render(<StatusLine status={null} />);
    const region = screen.getByRole('status');
    expect([region.getAttribute('aria-live'), region.textContent]).toEqual(['polite', '']);
    view.rerender(<StatusLine status={failedStatus('Could not read that file: ', new SyntaxError('Unexpected token'))} />);
    expect([region.className, region.textContent]).toEqual(['status error', 'Failed: Could not read that file: something unexpected went wrong (the details are in the console)']);
    view.rerender(<StatusLine status={okStatus('Imported successfully.')} />);
    expect([region.className, region.textContent]).toEqual(['status ok', 'Done: Imported successfully.']);
  });
});

describe('card, tiles and chart', () => {
  it('draws a card header only when given, and its tone as the border class', () => {
    const { container } = render(
      <>
        <Card title="Accounts" aside="3 of them" tone="warn">
          body
        </Card>
        <Card class="small">plain</Card>
      </>,
    );
    const [titled, plain] = [...container.querySelectorAll('section')];
    expect([titled!.className, titled!.querySelector('h2')!.textContent, titled!.querySelector('.card-head .muted')!.textContent]).toEqual([
      'card warn-card',
      'Accounts',
      '3 of them',
    ]);
    expect([plain!.className, plain!.querySelector('.card-head')]).toEqual(['card small', null]);
  });

  it('makes a tile that opens something a labelled button', () => {
    const open = vi.fn();
    render(
      <Tiles min={200}>
        <Tile caption="Stocks" value="$10" sub="+$1 (+10.0%)" subTone="good" onOpen={open} openLabel="open the Portfolio tab" />
        <Tile caption="Net worth" value="$10" sub="everything, today" />
      </Tiles>,
    );
    fireEvent.click(screen.getByRole('button', { name: /^Stocks ?\$10 ?\+\$1 \(\+10\.0%\) — open the Portfolio tab$/ }));
    expect(open).toHaveBeenCalledOnce();
    expect(screen.getByText('Net worth').parentElement!.tagName).toBe('DIV');
  });

  it('draws the band, each line and the marker with its label flipped near the right edge', () => {
    const { container } = render(
      <Chart
        width={860}
        height={170}
        scale={100}
        lines={[{ values: [0, 100], class: 'projection-line' }]}
        band={{ upper: [100, 100], lower: [0, 50] }}
        marker={{ index: 9, count: 10, label: 'retire · 2040' }}
        ariaLabel="Projected savings by year"
      />,
    );
    const svg = screen.getByRole('img', { name: 'Projected savings by year' });
    expect(svg.getAttribute('viewBox')).toBe('0 0 860 170');
    expect(container.querySelector('path.band-area')!.getAttribute('d')).toBe('M0.0,18.0 L860.0,18.0 L860.0,90.0 L0.0,162.0 Z');
    expect(container.querySelector('path.line.projection-line')!.getAttribute('d')).toBe('M0.0,162.0 L860.0,18.0');
    const marker = container.querySelector('line.marker')!;
    expect(['x1', 'y1', 'y2'].map((a) => marker.getAttribute(a))).toEqual(['860', '10', '162']);
    const label = container.querySelector('text.marker-label')!;
    expect([label.getAttribute('x'), label.textContent]).toEqual(['728', 'retire · 2040']);
  });
});

describe('confirmAction', () => {
  function buttons() {
    return { yes: screen.getByRole('button', { name: 'Yes' }), no: screen.getByRole('button', { name: 'No' }) };
  }

  it('asks a destructive question in the page with No focused; Escape and No answer No, Yes answers Yes', async () => {
    const asked = confirmAction('Erase all Tallowmere data on this device?', { destructive: true });
    await waitFor(() => expect(document.activeElement).toBe(buttons().no));
    expect(screen.getByText('Erase all Tallowmere data on this device?')).toBeTruthy();
    fireEvent(document.querySelector('dialog')!, new Event('cancel', { cancelable: true }));
    expect(await asked).toBe(false);
    expect(document.querySelector('dialog')).toBeNull();

    const second = confirmAction('Erase all Tallowmere data on this device?', { destructive: true });
    await waitFor(() => buttons());
    fireEvent.click(buttons().no);
    expect(await second).toBe(false);

    const third = confirmAction('Erase all Tallowmere data on this device?', { destructive: true });
    await waitFor(() => buttons());
    fireEvent.click(buttons().yes);
    expect(await third).toBe(true);
  });

  it('focuses Yes for a question that destroys nothing', async () => {
    const asked = confirmAction('Open the product page?');
    await waitFor(() => expect(document.activeElement).toBe(buttons().yes));
    fireEvent.click(buttons().yes);
    expect(await asked).toBe(true);
  });

  it('asks the native dialog inside the shell, with No as its default for a destructive question', async () => {
    const postMessage = vi.fn(async (_request: string) => 'No');
    vi.stubGlobal('__TALLOWMERE_SHELL__', true);
    vi.stubGlobal('webkit', { messageHandlers: { tallowmere: { postMessage } } });
    expect(await confirmAction('Erase all Tallowmere data on this device?', { destructive: true })).toBe(false);
    postMessage.mockResolvedValueOnce('Yes');
    expect(await confirmAction('Open the product page?')).toBe(true);
    const [destructive, plain] = postMessage.mock.calls.map(([request]) => JSON.parse(request));
    expect(destructive).toMatchObject({
      command: 'dialog_ask',
      args: { message: 'Erase all Tallowmere data on this device?', title: 'Tallowmere', kind: 'info', buttons: 'YesNo', default: 'no' },
    });
    expect(plain.args).not.toHaveProperty('default');
  });
});
