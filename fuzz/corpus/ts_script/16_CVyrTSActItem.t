CQelTSTrigger
{
    tid = "16";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActItem
            {
                taid = "255";
                type = "0";
            }
        }
    }
}
