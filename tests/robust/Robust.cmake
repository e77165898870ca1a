# Hostile input, memory and system faults on the output side.
