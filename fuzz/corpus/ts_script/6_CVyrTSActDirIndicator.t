CQelTSTrigger
{
    tid = "6";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDirIndicator
            {
                dtype = "255";
                self = "0";
                stype = "1";
                taid = "255";
            }
        }
    }
}
