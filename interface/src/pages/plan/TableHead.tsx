// The header row of the plan's tables: text columns first, then right-aligned number columns.

/** A header row whose columns from `firstNumber` on are number columns. */
export function TableHead({ columns, firstNumber }: { columns: readonly string[]; firstNumber: number }) {
  return (
    <thead>
      <tr>
        {columns.map((column, i) => (
          <th key={column} class={i >= firstNumber ? 'num' : undefined}>
            {column}
          </th>
        ))}
      </tr>
    </thead>
  );
}
