CQelTSTrigger
{
    tid = "45";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActVURInfoShow
            {
                itype = "255";
                taid = "255";
            }
        }
    }
}
