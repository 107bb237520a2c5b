"""Tools shared by every set of sounds.

A sound is a numpy array of samples: one dimension for mono, two columns for stereo.
Times are in seconds, frequencies in hertz and levels in decibels.
"""
