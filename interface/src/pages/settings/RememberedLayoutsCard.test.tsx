// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import { MockClient } from '../../preview/mock-client';
import { answerConfirm } from '../../app/answer-confirm.fixture';
import type { ColumnMapping } from '../../statements/column-mapping';
import { RememberedLayoutsCard } from './RememberedLayoutsCard';

afterEach(cleanup);

const MAPPING: ColumnMapping = { delimiter: ';', headerLine: null, firstDataLine: 1, roles: ['date', 'ignore', 'amount'], dateOrder: 'dmy', decimalMark: ',' };

describe('the remembered layouts card', () => {
  it('lists the layouts and forgets one only after a yes', async () => {
    const client = new MockClient();
    await client.saveMappingProfile({ headerSig: 'a', name: 'Giro', config: MAPPING });
    await client.saveMappingProfile({ headerSig: 'b', name: 'Card', config: { ...MAPPING, delimiter: ',', decimalMark: '.' } });
    render(<RememberedLayoutsCard app={client} />);
    const rows = async () =>
      [...(await screen.findAllByRole('row'))].map((row) => [...row.querySelectorAll('td')].slice(0, 2).map((td) => td.textContent));
    expect(await rows()).toEqual([
      ['Card', 'Date · — · Amount (commas, day first, decimal point)'],
      ['Giro', 'Date · — · Amount (semicolons, day first, decimal comma)'],
    ]);

    fireEvent.click(screen.getByRole('button', { name: 'Forget Giro' }));
    await answerConfirm('No');
    expect(await client.listMappingProfiles()).toHaveLength(2);

    fireEvent.click(screen.getByRole('button', { name: 'Forget Giro' }));
    await answerConfirm('Yes');
    await screen.findByText('Forgot the layout "Giro".');
    expect((await client.listMappingProfiles()).map((p) => p.name)).toEqual(['Card']);
    await waitFor(() => expect(screen.queryByText('Giro')).toBeNull());
  });

  it('says how a layout comes to be remembered when there is none, and why the list is missing when it cannot be read', async () => {
    render(<RememberedLayoutsCard app={new MockClient()} />);
    await screen.findByText(/^None yet\. When the columns of a CSV statement are not recognised/);
    cleanup();
    render(
      <RememberedLayoutsCard
        app={{ listMappingProfiles: () => Promise.reject(new Error('disk gone')), deleteMappingProfile: async () => {} }}
      />,
    );
    await screen.findByText(/^Could not load the remembered layouts: /);
  });
});
