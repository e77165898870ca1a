# Output checked with independent DXF readers.
