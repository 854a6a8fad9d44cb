// The schema's money columns, as the guard reads them.
const Column kColumns[] = {money("SalesPrice"), money("WholesaleAmount"), number("Quantity")};
