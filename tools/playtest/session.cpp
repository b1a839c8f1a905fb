// The commands of a scripted run.
