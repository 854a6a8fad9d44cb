// The start-up registers no screens here.
