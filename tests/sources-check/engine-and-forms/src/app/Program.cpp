// The program of the fixture registers no screens.
