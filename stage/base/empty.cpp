// Placeholder so that an empty folder group still forms a library.
